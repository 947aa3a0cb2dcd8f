// Both games under random play, with a sound server and with one whose replies are spoiled. These runs are short;
// scripts/soak makes them long.
#include <map>
#include <mutex>
#include <set>

#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/web.h"
#include "online/http/request.h"
#include "server/core/game_content.h"
#include "tests/support/monkey.h"
#include "tests/support/online_test.h"
#include "tests/support/word_moves.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {
namespace {

using server::Response;

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}

// Chance alone would keep to the menus, so the monkey is helped to drop balls and to spell words.
void PlayAtRandom(
    AppRun& run, int seconds, std::uint64_t seed, const std::function<void()>& between_acts = [] {}) {
  Monkey monkey(run, seed);
  RandomStream luck(seed);
  for (const double end = Time::Now() + seconds; Time::Now() < end;) {
    monkey.Act();
    between_acts();
    ASSERT_FALSE(run.app.HasQuit());
    const Ref<Node> drop_area = FindVisible("DropArea");
    while (drop_area && IsTappable(*drop_area) && luck.Range(0, 5) > 0) {
      run.driver.Drag({{luck.Range(-550.0f, 550.0f), 0}});
      run.driver.Wait(0.2);
    }
    const Ref<Node> tile = FindVisible("BottomWord/tile");
    if (!tile || !Reaches(*tile, CentreOf(*tile)) || luck.Range(0, 3) == 0) continue;
    const std::vector<std::string> answers = Answers();
    Swipe(run, answers[luck.Range(0, static_cast<int>(answers.size()))]);
  }
}

std::string GameName(GameKind game) { return game == GameKind::Words ? "Words" : "BallDrop"; }

class RandomPlay : public testing::TestWithParam<GameKind> {};

TEST_P(RandomPlay, LogsNoErrorAndPilesNothingUp) {
  const int seconds = Setting("TUMBLO_SOAK_SECONDS", 240);
  const auto seed = static_cast<std::uint64_t>(Setting("TUMBLO_SOAK_SEED", 1));
  const TemporaryFolder folder;
  AppRun run(folder.Path(), {.game = GetParam(), .seed = seed});
  run.app.Server().EditContent([](server::GameContent& content) { content.starting_wallet.token = 40'000; });
  ASSERT_TRUE(ReachesTheGame(run));

  std::vector<int> peaks;
  for (int quarter = 0; quarter < 4; ++quarter) {
    int& peak = peaks.emplace_back();
    PlayAtRandom(run, seconds / 4, seed * 4 + quarter, [&] { peak = std::max(peak, Scene::ObjectCount()); });
  }
  RecordProperty("objects", fmt::format("{}", fmt::join(peaks, " ")));
  // For the first hour or so screens open for the first time, and the game grows into longer words, larger boards
  // and months of six weeks. After that, a quarter that adds a tenth is piling something up.
  if (seconds < 3600) return;
  EXPECT_LE(peaks[3], std::max(peaks[1], peaks[2]) * 11 / 10);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(GameKind::BallDrop, GameKind::Words),
                         [](const auto& test) { return GameName(test.param); });

// The reply with every value of its data that `change` has a replacement for.
Response Rewritten(const Response& reply, const std::function<std::optional<Json>(const Json&)>& change) {
  const std::function<Json(const Json&)> rewrite = [&](const Json& value) -> Json {
    if (const std::optional<Json> changed = change(value)) return *changed;
    if (const auto* list = value.As<Json::Array>()) {
      Json::Array copy;
      std::ranges::transform(*list, std::back_inserter(copy), rewrite);
      return copy;
    }
    if (!value.As<Json::Object>()) return value;
    Json::Object copy = *value.As<Json::Object>();
    // A reply that names another player or token is a failed login, which has tests of its own.
    for (auto& [key, member] : copy) member = key == "code" || key == "uid" ? member : rewrite(member);
    return copy;
  };
  return Response::Enciphered(rewrite(Json::Parse(reply.body).value()).Dump());
}

template <class Kind>
auto Replacing(Json replacement) {
  return [replacement](const Response& reply) {
    return Rewritten(reply,
                     [&](const Json& value) { return value.As<Kind>() ? std::optional(replacement) : std::nullopt; });
  };
}

struct Fault {
  const char* name;
  std::function<Response(const Response&)> spoil;
  bool late = false;
};

const Fault kFaults[] = {
    {"Lost", [](const Response&) { return Response::Drop(); }},
    {"Late", [](const Response& reply) { return reply; }, true},
    {"Status500", [](const Response&) { return Response::Status(500); }},
    {"NotBase64", [](const Response&) { return Response::Raw("<html>?</html>"); }},
    {"NotJson", [](const Response&) { return Response::Enciphered("{\"code\":"); }},
    {"NullData", [](const Response&) { return Response::Enciphered(R"({"code":0,"data":null})"); }},
    {"WrongTypes", Replacing<std::int64_t>(Json::Array{})},
    {"EmptyLists", Replacing<Json::Array>(Json::Array{})},
    {"HugeNumbers", Replacing<std::int64_t>(std::numeric_limits<int>::max())},
    {"NegativeNumbers", Replacing<std::int64_t>(std::numeric_limits<int>::min())},
    {"Zeros", Replacing<std::int64_t>(0)},
};

// Spoils the Nth reply of the game server; with 0, the first to each path.
void PlayWithFault(const std::filesystem::path& folder, GameKind game, const Fault& fault, int nth) {
  std::set<std::string> paths;
  int replies = 0;
  std::atomic<bool> struck = false;
  AppRun run(folder, {.game = game});
  run.app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    const Response reply = serve();
    if (!reply.enciphered || !(nth == 0 ? paths.insert(request.path).second : ++replies == nth)) return reply;
    struck = true;
    return fault.spoil(reply);
  });
  const auto delay_replies = [&] { Web::HoldReplies(fault.late && struck.exchange(false)); };
  EXPECT_TRUE(ReachesTheGame(run, 60) || run.IsShown("Tip")) << "the player is left waiting without a word";
  PlayAtRandom(run, 100, 7, delay_replies);
  run.app.Server().SetHook({});
}

// What the server keeps of the player's wallet, by name.
using Wallet = std::map<std::string, int>;

Wallet WalletOf(GameKind game, const PlayerInfo& player) {
  Wallet wallet{{"token", player.token}, {"cash", player.cash}};
  if (game == GameKind::Words) {
    wallet["intelligence"] = player.intelligence;
  } else {
    const UserFruitData::Counts fruits = player.fruitData.ToCounts();
    for (std::size_t kind = 0; kind < fruits.size(); ++kind) wallet[fmt::format("fruit{}", kind)] = fruits[kind];
  }
  return wallet;
}

Wallet HeldWallet(GameKind game) {
  if (game == GameKind::Words) {
    PlayerInfoManager& player = PlayerInfoManager::Instance();
    return {{"token", player.GetGameCurrency(GameCurrencyType::Gold)},
            {"cash", player.GetGameCurrency(GameCurrencyType::Cash)},
            {"intelligence", player.GetGameCurrency(GameCurrencyType::Intelligence)}};
  }
  TumbloAssetsCtrl& assets = TumbloAssetsCtrl::Instance();
  Wallet wallet{{"token", assets.GetAssets("token")}, {"cash", assets.GetAssets("cash")}};
  const UserFruitData::Counts& fruits = assets.GetAssets();
  for (std::size_t kind = 0; kind < fruits.size(); ++kind) wallet[fmt::format("fruit{}", kind)] = fruits[kind];
  return wallet;
}

// Started again on sound replies, the game holds what the server has stored.
void ExpectTheServersWallet(const std::filesystem::path& folder, GameKind game) {
  AppRun run(folder, {.game = game});
  ASSERT_TRUE(ReachesTheGame(run, 60));
  run.Play("wait 5");
  std::optional<PlayerInfo> stored;
  Request<PlayerInfo>("/push/tokenBind", BindPushTokenBody{.token = "push"})
      .Send({kNoOwner, [&](const Outcome<PlayerInfo>& outcome) {
               if (outcome.Ok()) stored = outcome.data;
             }});
  ASSERT_TRUE(run.RunUntil([&] { return stored.has_value(); }));
  EXPECT_EQ(HeldWallet(game), WalletOf(game, *stored));
}

class SpoiledReplies : public testing::TestWithParam<std::tuple<GameKind, int>> {};

TEST_P(SpoiledReplies, BreakNothingAndLeaveTheServersWallet) {
  const auto& [game, fault] = GetParam();
  for (int nth = 0; nth <= Setting("TUMBLO_SOAK_REPLIES", 0); ++nth) {
    SCOPED_TRACE(nth);
    const TemporaryFolder folder;
    InOwnProcess([&] { PlayWithFault(folder.Path(), game, kFaults[fault], nth); });
    InOwnProcess([&] { ExpectTheServersWallet(folder.Path(), game); });
  }
}

INSTANTIATE_TEST_SUITE_P(, SpoiledReplies,
                         testing::Combine(testing::Values(GameKind::BallDrop, GameKind::Words),
                                          testing::Range(0, static_cast<int>(std::size(kFaults)))),
                         [](const auto& test) {
                           return GameName(std::get<0>(test.param)) + kFaults[std::get<1>(test.param)].name;
                         });

}  // namespace
}  // namespace tumblo
