// The promotion service: a list of other apps.
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

Response PromotedApps(Call& call, const Request& request) {
  // The body's resultCode tells the outcome: 400 without an appId, 200 along with the list. The
  // appId's value is not looked at, so all callers get the same list.
  if (request.Field("appId").empty())
    return Response::Raw(ToJson(DiversionBcakData{.resultCode = 400, .msg = "No appId"}));
  return Response::Raw(
      ToJson(DiversionBcakData{.resultCode = 200, .msg = "Success", .content = call.content.promotion}));
}

}  // namespace

void AddPromotion(Api& api) { api.Get("/promo/api", PromotedApps); }

}  // namespace tumblo::server
