// Logging in as a guest or with a social account, and binding one to the other.
#include <fmt/format.h>

#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/core/secrets.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

// There is no social network here to ask whose token it is, so a token stands for its owner.
std::string FacebookId(std::string_view token) { return Digest(token).substr(0, 20); }

std::optional<int> PlayerOfFacebook(Call& call, const std::string& facebook_id) {
  return call.db.Value<int>("SELECT uid FROM players WHERE facebook_id = ?", facebook_id);
}

void Register(Call& call) {
  call.LogIn(NewPlayer(call.db, call.now).uid);
  call.player.name = fmt::format("Player {}", call.player.uid);
  call.player.gender = "unkown";
  call.player.token = call.content.starting_wallet.token;
  call.player.cash = call.content.starting_wallet.cash;
  Api::SetUpNewPlayer(call);
}

PlayerInfo Login(Call& call, const LoginBody& body) {
  const bool is_guest = body.facebookToken.IsEmpty();
  RequireWellFormed(!is_guest || !body.deviceId.IsEmpty());
  const std::optional<int> uid =
      is_guest ? call.db.Value<int>("SELECT uid FROM devices WHERE digest = ?", Digest(body.deviceId))
               : PlayerOfFacebook(call, FacebookId(body.facebookToken));
  if (uid) {
    call.LogIn(*uid);
  } else {
    Register(call);
  }
  if (is_guest) {
    // A device's id is all that it takes to log in, so it is kept the way a token is.
    call.db.Run("REPLACE INTO devices VALUES (?, ?)", Digest(body.deviceId), call.player.uid);
  } else {
    call.player.facebook_id = FacebookId(body.facebookToken);
  }
  return call.DescribePlayer();
}

// A social account that has played before brings its own player to this device.
PlayerInfo BindFacebook(Call& call, const BindFacebookBody& body) {
  RequireWellFormed(!body.facebookToken.IsEmpty());
  const std::string facebook_id = FacebookId(body.facebookToken);
  if (!call.player.facebook_id.empty() && call.player.facebook_id != facebook_id) {
    throw Refusal("This player is already bound to another Facebook account.");
  }
  const int guest = call.player.uid;
  call.LogIn(PlayerOfFacebook(call, facebook_id).value_or(guest));
  call.player.facebook_id = facebook_id;
  call.db.Run("UPDATE devices SET uid = ? WHERE uid = ?", call.player.uid, guest);
  return call.DescribePlayer();
}

}  // namespace

void AddAccounts(Api& api) {
  api.Tables("CREATE TABLE IF NOT EXISTS devices (digest TEXT PRIMARY KEY, uid INTEGER NOT NULL)");
  api.Post("/account/login", Login, Api::Access::Anyone);
  api.Post("/account/bindFacebook", BindFacebook);
}

}  // namespace tumblo::server
