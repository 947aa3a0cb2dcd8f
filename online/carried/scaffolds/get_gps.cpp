/*
 * Looks up the device's city in a routine that starts when the component awakes: it waits for a
 * network, fetches, reads the reply and then fires the event. The city is static, so it is shared
 * and outlasts the component.
 */
#include "online/carried/scaffolds/get_gps.h"

#include <cctype>

#include "framework/config/game_config.h"
#include "framework/text/split.h"
#include "platform/device.h"
#include "protocol/outside_services.h"

namespace tumblo {

TEMPLATE_COMPONENT(GetGPS);

void GetGPS::ToGetLocationData() {
  if (!GameConfig::settings.location.base_url.empty()) StartRoutine(this, LookUp());
}

Routine GetGPS::LookUp() {
  while (Device::Instance().Network() == Reachability::None) co_await EndOfFrame();
  const ServiceSettings& service = GameConfig::settings.location;
  // The key is escaped because it goes into the query; the base address is used as it stands.
  const WebRequest request{
      .url = fmt::format("{}/location/ip?ak={}&coor=bd09ll", service.base_url, Web::PercentEncode(service.key))};
  const WebReply reply = co_await Web::Fetch(request);
  Read(reply);
  OnGetLocationDataOKEvent();
}

void GetGPS::Read(const WebReply& reply) {
  if (!reply.Ok()) return Log::Warning(" 网络错误！！请检查网络 ");
  Log::Info("{}", reply.body);
  std::string lowered = reply.body;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // the bytes of UTF-8 text can be.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::optional<ResponseBody> place = FromJson<ResponseBody>(reply.body);
  // The word "error" in any case and anywhere in the body counts as a failure, as does a missing
  // part. The city then keeps its last value, "CN" at first.
  if (lowered.find("error") != std::string::npos || !place || !place->content || !place->content->address_detail) {
    return Log::Warning(" 局域网，或者虚假连接网络");
  }
  // An address such as "A|B|C" is logged as "A".
  Log::Info("{}", Split(place->address, '|').front());
  TheCurrentCity = place->content->address_detail->city;
}

}  // namespace tumblo
