/*
 * A set of independent helpers for trying out requests: it builds a token request's body, fetches
 * text or a picture, and parses dates and versions. The two fetching methods return at once and
 * finish in a callback bound to this component. Addresses and bodies are masked before they are
 * logged.
 */
#include "online/carried/scaffolds/do_test.h"

#include "engine/core/clock.h"
#include "engine/io/web.h"
#include "framework/core/looper.h"
#include "framework/core/secrets.h"
#include "framework/core/version.h"
#include "framework/text/split.h"
#include "protocol/outside_services.h"

namespace tumblo {

TEMPLATE_COMPONENT(DoTest);

std::string DoTest::DoCurlGetToken(std::string client_id, std::string code, std::string client_secret,
                                   std::string grant_type) {
  // The fields are filled by position, and grant_type comes before client_secret here, unlike in
  // the parameters. All four are strings, so a swapped pair would still compile.
  return ToJson(PostToken{std::move(client_id), std::move(code), std::move(grant_type), std::move(client_secret)});
}

void DoTest::Get(const std::string& url, Callback<bool, const std::string&> callback) {
  // Both are captured by value, as the reply comes after Get has returned and the caller's url may
  // be gone.
  const auto answered = [url, callback](const WebReply& reply) {
    if (reply.Ok()) {
      Looper::Log("{}", MaskJson(reply.body));
    } else {
      Looper::LogError("{} {}", MaskAddress(url), reply.error);
    }
    // The second argument is the full, unmasked body on success and the error's text on failure.
    callback(reply.Ok(), reply.Ok() ? reply.body : reply.error);
  };
  Web::Send({.url = url, .headers = {{"Content-Type", "application/json"}}}, {this, answered});
}

void DoTest::GetIconImage(Ref<Image> icon) {
  const std::string url = GameConfig::settings.developer.picture_url;
  if (url.empty()) return;
  const auto answered = [url, icon](const WebReply& reply) {
    std::optional<Bitmap> picture = reply.Ok() ? Bitmap::Decode(reply.body) : std::nullopt;
    // Covers a failed request and a reply whose body does not decode as a picture; the icon keeps
    // what it showed.
    if (!picture)
      return Log::Warning("{}-->Failed {}", MaskAddress(url), reply.Ok() ? "It is no picture" : reply.error);
    Log::Info("{}-->Success", MaskAddress(url));
    // The icon is tested when the reply is in, not when the request is sent, since time passes
    // between the two.
    if (icon) icon->SetSprite(Sprite::FromBitmap(std::move(*picture)));
  };
  Web::Send({.url = url}, {this, answered});
}

std::int64_t DoTest::GetTimestamp() { return WallClock::UtcMillis(); }

void DoTest::SplitStringByCharacter(std::string_view splitTarget, char character, int& year, int& month, int& day) {
  std::vector<std::string_view> parts = Split(splitTarget, character);
  // With '-' as the character, "2024-5-17" gives 2024, 5 and 17, while "2024-5" is replaced as a
  // whole by 1970, 1 and 1. Parts after the third are ignored.
  if (parts.size() < 3) parts = {"1970", "1", "1"};
  year = LeadingNumber(parts[0]);
  month = LeadingNumber(parts[1]);
  day = LeadingNumber(parts[2]);
}

bool DoTest::AppVersionCanGame(std::string_view appVersion, std::string_view minVersion) {
  const int order = CompareVersions(appVersion, minVersion);
  if (appVersion == minVersion) Log::Info("appVersion = minVersion");
  if (order > 0) Log::Info("appVersion > minVersion");
  if (order < 0) Log::Info("appVersion < minVersion");
  // The order alone decides, so a version equal to the minimum may play. The comparison of texts
  // above serves the log.
  return order >= 0;
}

}  // namespace tumblo
