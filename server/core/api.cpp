/*
 * Carries a request from its route to its reply. Serve finds the handler, opens a transaction,
 * hands over a fresh Call and saves the caller's record if it has changed. The Call holds that
 * record twice, as loaded and as worked on, and a difference between the two is what causes a
 * write. The functions that features have added are reached through the Api that the Call refers
 * to.
 */
#include "server/core/api.h"

#include <fmt/format.h>

#include <algorithm>

namespace tumblo::server {

void Call::Authenticate(const CommonParam& caller) {
  if (!HasSession(db, caller.uid, caller.accessToken))
    throw Refusal("Please log in again.", Refusal::Code::NotLoggedIn);
  // Both copies start out equal, so a request that only reads the player writes no record.
  player = stored_player_ = LoadPlayer(db, caller.uid);
  access_token_ = caller.accessToken.Str();
}

void Call::LogIn(int uid) {
  // For the present caller the record is kept, since loading it again would drop changes that are
  // not saved yet.
  if (uid != player.uid) player = stored_player_ = LoadPlayer(db, uid);
  access_token_ = OpenSession(db, uid);
}

PlayerInfo Call::DescribePlayer() {
  PlayerInfo info{.accessToken = access_token_,
                  .avatar = player.avatar.empty() ? PictureUrl("avatar") : player.avatar,
                  .cash = std::max(player.cash, 0),
                  .zorvelCode = fmt::format("T{:X}", player.uid),
                  .name = player.name,
                  .star = player.star,
                  .todayIncomeToken = player.TokensEarnedToday(now),
                  .token = std::max(player.token, 0),
                  .uid = player.uid,
                  .facebookId = player.facebook_id,
                  .intelligence = player.intelligence,
                  .gender = player.gender};
  // The features' shares come last, so they can overwrite what was filled in above.
  for (const auto& fill : api_.player_info_) fill(*this, info);
  return info;
}

// The first time inserts 1 and returns 0; the second raises the count to 2 and returns 1.
int Call::Tally(std::string_view thing) {
  return db
      .Value<int>(
          "INSERT INTO tallies VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1 RETURNING count - 1",
          player.uid, thing)
      .value();
}

Dice Call::DiceFor(std::string_view thing, int nth) const {
  std::uint64_t name = 0;
  // The letters are digits in base 131, wrapping at 64 bits: "ab" gives 97 * 131 + 98 = 12805.
  // Taking them as unsigned gives the same sum where char is signed.
  for (const unsigned char letter : thing) name = name * 131 + letter;
  return Dice({seed, name, static_cast<std::uint64_t>(player.uid), static_cast<std::uint64_t>(nth)});
}

std::string Call::PictureUrl(std::string_view name) const { return fmt::format("{}/pictures/{}.png", base_url, name); }

Api::Api(World world) : world_(std::move(world)) {
  CreatePlayerTables(world_.db);
  // The primary key is what Tally's ON CONFLICT relies on to find the earlier count.
  Tables("CREATE TABLE IF NOT EXISTS tallies (uid INTEGER, thing TEXT, count INTEGER, PRIMARY KEY (uid, thing))");
}

void Api::FillStartData(Call& call, BaseData& data) {
  for (const auto& fill : call.api_.start_data_) fill(call, data);
}

void Api::SetUpNewPlayer(Call& call) {
  for (const auto& set_up : call.api_.new_player_) set_up(call);
}

void Api::CheckClaim(Call& call, const RewardAction& claim) {
  const auto check = call.api_.claim_checks_.find(claim.type);
  // A type that no feature has registered is refused here, before the iterator is used.
  RequireWellFormed(check != call.api_.claim_checks_.end());
  check->second(call, claim);
}

std::string Api::Success(Json data) { return ToJson(Reply<Json>{.data = std::move(data), .message = "Success"}); }

Response Api::Serve(const Request& request, ServerTime now) const {
  const Handler* handle = Find(request);
  // An unknown path is answered before the transaction, so it never waits for the database's write
  // lock.
  if (!handle) return Response::Status(404);
  try {
    Database::Transaction transaction(world_.db);
    Call call(*this, world_, now);
    Response response = (*handle)(call, request);
    // This has to come before the commit, so that the player and the handler's own rows are stored
    // together or not at all.
    if (call.player != call.stored_player_) SavePlayer(world_.db, call.player);
    transaction.Commit();
    return response;
  } catch (const Refusal& refusal) {
    // By now the transaction has gone out of scope and rolled back.
    return {.body = ToJson(Reply<Nothing>{.code = refusal.Number(), .message = refusal.what()}),
            .enciphered = request.method == Request::Method::Post};
  } catch (const std::exception& error) {
    fmt::print(stderr, "The server failed on {}: {}\n", Json(request.path).Dump(), error.what());
    return Response::Status(500);
  }
}

const Api::Handler* Api::Find(const Request& request) const {
  for (const auto& [route, handle] : routes_) {
    const auto& [method, path] = route;
    // Routes are tried in sorted order, where "/a/" comes before "/a/b", so within one method a
    // path ending in "/" wins over longer ones below it.
    if (method == request.method && (path.ends_with('/') ? request.path.starts_with(path) : request.path == path))
      return &handle;
  }
  return nullptr;
}

}  // namespace tumblo::server
