// The server's paths. A feature makes its tables and adds its paths in one function, listed in features.cpp:
//
//   TumbloBuyThemeData BuyTheme(Call& call, const TumbloBuyThemeBody& body) { ... }
//
//   void AddThemes(Api& api) {
//     api.Tables("CREATE TABLE IF NOT EXISTS themes (...)");
//     api.Post("/account/buyTheme", BuyTheme);
//   }
//
// Every request is one transaction. A handler that throws a Refusal leaves no trace.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/account.h"
#include "protocol/rewards.h"
#include "server/core/database.h"
#include "server/core/dice.h"
#include "server/core/player.h"
#include "server/core/refusal.h"
#include "server/core/server_time.h"
#include "server/net/http.h"

namespace tumblo {
struct BaseData;
}

namespace tumblo::server {

class Api;
struct GameContent;
struct Secrets;

// What every request works with.
struct World {
  Database& db;
  const GameContent& content;
  const Secrets& secrets;
  std::string base_url;
  std::uint64_t seed;
};

// One request being served.
class Call : public World {
 public:
  Call(const Api& api, const World& world, ServerTime now) : World(world), now(now), api_(api) {}

  const ServerTime now;
  // The caller, whose changes are saved with the request. Nobody, with uid 0, on a path that needs no login.
  Player player;

  // Makes that player the caller, with a new access token.
  void LogIn(int uid);

  void Earn(std::string_view unit, std::int64_t amount) { player.Earn(unit, amount, now); }
  PlayerInfo DescribePlayer();

  // How often the player has done that thing before; this time is counted too.
  int Tally(std::string_view thing);
  // Dice for the player's nth go at something. Other requests, and the order in which they come, do not affect them.
  Dice DiceFor(std::string_view thing, int nth) const;

  // The address of assets/Pictures/server/<name>.svg, once baked.
  std::string PictureUrl(std::string_view name) const;

 private:
  friend class Api;

  void Authenticate(const CommonParam& caller);

  const Api& api_;
  Player stored_player_;
  std::string access_token_;
};

// The data of a reply that has nothing to say.
struct Nothing {
  RECORD;
};

class Api {
 public:
  using Handler = std::function<Response(Call&, const Request&)>;

  enum class Access { Player, Anyone };

  explicit Api(World world);

  void Tables(Sql script) { world_.db.RunScript(script); }

  // An enciphered request whose reply is the handler's result, in the usual envelope.
  template <class Data, class Body>
  void Post(std::string path, Data (*handle)(Call&, const Body&), Access access = Access::Player) {
    routes_[{Request::Method::Post, std::move(path)}] = [=](Call& call, const Request& request) {
      const std::optional<Body> body = FromJson<Body>(request.body);
      RequireWellFormed(body.has_value());
      if (access == Access::Player) call.Authenticate(body->commonParam);
      return Response::Enciphered(Success(WriteJson(handle(call, *body))));
    };
  }

  // These two are not enciphered and check no login. A path that ends in "/" takes everything below it.
  void Get(std::string path, Handler handle) { routes_[{Request::Method::Get, std::move(path)}] = std::move(handle); }
  void Form(std::string path, Handler handle) { routes_[{Request::Method::Form, std::move(path)}] = std::move(handle); }

  // A feature's share of the start-of-game data, of every player record, and of setting a new player up.
  void OnStartData(std::function<void(Call&, BaseData&)> fill) { start_data_.push_back(std::move(fill)); }
  void OnPlayerInfo(std::function<void(Call&, PlayerInfo&)> fill) { player_info_.push_back(std::move(fill)); }
  void OnNewPlayer(std::function<void(Call&)> set_up) { new_player_.push_back(std::move(set_up)); }

  // The word game claims every reward at one path. The feature that offers a type of reward judges its claims, and
  // refuses one that is not due; what passes is credited as claimed.
  using ClaimCheck = void (*)(Call&, const RewardAction&);
  void OnClaim(std::string type, ClaimCheck check) { claim_checks_[std::move(type)] = check; }
  static void CheckClaim(Call& call, const RewardAction& claim);

  // Runs those shares, in the order in which they were added.
  static void FillStartData(Call& call, BaseData& data);
  static void SetUpNewPlayer(Call& call);

  // The envelope of a reply that went well.
  static std::string Success(Json data);

  Response Serve(const Request& request, ServerTime now) const;

 private:
  friend class Call;

  const Handler* Find(const Request& request) const;

  World world_;
  std::map<std::pair<Request::Method, std::string>, Handler> routes_;
  std::vector<std::function<void(Call&, BaseData&)>> start_data_;
  std::vector<std::function<void(Call&, PlayerInfo&)>> player_info_;
  std::vector<std::function<void(Call&)>> new_player_;
  std::map<std::string, ClaimCheck> claim_checks_;
};

}  // namespace tumblo::server
