/*
 * Fetches the promotion data from the server, one request at a time, and calls LoadSuccess once a
 * usable reply is stored.
 */
#include "online/promotion/diversion_app_ctrl.h"

#include "online/http/http_client.h"

namespace tumblo {
namespace {

constexpr int kSuccess = 200;

}  // namespace

void DiversionAppCtrl::GetServerData() {
  if (isGeting) return;
  isGeting = true;
  HTTPClient::Instance()->DiverAppGet({this, [this](bool delivered, const std::string& text) {
                                         // Cleared before any of the early returns, so a failed
                                         // fetch does not block the next one.
                                         isGeting = false;
                                         if (!delivered) return;
                                         const auto reply = FromJson<DiversionBcakData>(text);
                                         // Data from an earlier fetch stay in place when this
                                         // reply is unusable.
                                         if (!reply || reply->resultCode != kSuccess || !reply->content) return;
                                         diversionData = reply->content;
                                         LoadSuccess();
                                       }});
}

}  // namespace tumblo
