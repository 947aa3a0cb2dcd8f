// Both games under random play, with a sound server and with one whose replies are spoiled. These runs are short;
// scripts/soak makes them long.
#include <map>
#include <mutex>
#include <set>

#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/web.h"
#include "online/http/request.h"
#include "online/purchases/iap_manager.h"
#include "online/purchases/shop_ctrl.h"
#include "server/core/game_content.h"
#include "tests/support/board_test.h"
#include "tests/support/monkey.h"
#include "tests/support/online_test.h"
#include "tests/support/word_moves.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {
namespace {

using server::Response;

// An unset variable gives the fallback. One that does not start with a number makes std::stoi
// throw, which fails the test instead of running it with a wrong setting.
int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}

// Chance alone would keep to the menus, so the monkey is helped to drop balls and to spell words.
void PlayAtRandom(
    AppRun& run, int seconds, std::uint64_t seed, const std::function<void()>& between_acts = [] {}) {
  Monkey monkey(run, seed);
  // Seeded like the monkey but drawn from separately, so the choices made here do not depend on
  // how many numbers the monkey uses up.
  RandomStream luck(seed);
  for (const double end = Time::Now() + seconds; Time::Now() < end;) {
    monkey.Act();
    // Called once after each act of the monkey, and not between the balls and words that follow
    // it.
    between_acts();
    ASSERT_FALSE(run.app.HasQuit());
    const Ref<Node> drop_area = FindVisible("DropArea");
    // The upper bound is excluded, so the draw is 0 to 4 and four times in five another ball is
    // dropped: four in a row on average, while the area stays tappable.
    while (drop_area && IsTappable(*drop_area) && luck.Range(0, 5) > 0) {
      run.driver.Drag({{luck.Range(-550.0f, 550.0f), 0}});
      run.driver.Wait(0.2);
    }
    const Ref<Node> tile = FindVisible("BottomWord/tile");
    // A tile can be visible and still lie under a dialog, hence the check that a touch reaches it.
    // One time in three the word is left alone, so that the monkey also acts on an untouched
    // board.
    if (!tile || !Reaches(*tile, CentreOf(*tile)) || luck.Range(0, 3) == 0) continue;
    const std::vector<std::string> answers = Answers();
    Swipe(run, answers[luck.Range(0, static_cast<int>(answers.size()))]);
  }
}

// Becomes part of the test names, where GoogleTest takes only letters, digits and underscores.
std::string GameName(GameKind game) { return game == GameKind::Words ? "Words" : "BallDrop"; }

class RandomPlay : public testing::TestWithParam<GameKind> {};

TEST_P(RandomPlay, LogsNoErrorAndPilesNothingUp) {
  const int seconds = Setting("TUMBLO_SOAK_SECONDS", 240);
  const auto seed = static_cast<std::uint64_t>(Setting("TUMBLO_SOAK_SEED", 1));
  const TemporaryFolder folder;
  AppRun run(folder.Path(), {.game = GetParam(), .seed = seed});
  // Set before the game is first reached, so that the new account starts with tokens to spend.
  run.app.Server().EditContent([](server::GameContent& content) { content.starting_wallet.token = 40'000; });
  ASSERT_TRUE(ReachesTheGame(run));

  std::vector<int> peaks;
  for (int quarter = 0; quarter < 4; ++quarter) {
    int& peak = peaks.emplace_back();
    // Gives each quarter its own seed, with no overlap between runs: seed 1 uses 4 to 7, seed 2
    // uses 8 to 11. The object count is sampled after each act, and its highest value is kept.
    PlayAtRandom(run, seconds / 4, seed * 4 + quarter, [&] { peak = std::max(peak, Scene::ObjectCount()); });
  }
  // Recorded before the early return, so short runs report their peaks too.
  RecordProperty("objects", fmt::format("{}", fmt::join(peaks, " ")));
  // For the first hour or so screens open for the first time, and the game grows into longer words, larger boards
  // and months of six weeks. After that, a quarter that adds a tenth is piling something up.
  if (seconds < 3600) return;
  // The first quarter is left out as warming up. With peaks of 900 and 1000 in the middle
  // quarters, the last may reach 1100.
  EXPECT_LE(peaks[3], std::max(peaks[1], peaks[2]) * 11 / 10);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(GameKind::BallDrop, GameKind::Words),
                         [](const auto& test) { return GameName(test.param); });

// The reply with every value of its data that `change` has a replacement for.
Response Rewritten(const Response& reply, const std::function<std::optional<Json>(const Json&)>& change) {
  // Walks the reply from the outside in and asks `change` first. A replaced value is not searched
  // further, so an outer list is swapped whole, along with the lists inside it. It is a
  // std::function because it has to call itself.
  const std::function<Json(const Json&)> rewrite = [&](const Json& value) -> Json {
    if (const std::optional<Json> changed = change(value)) return *changed;
    if (const auto* list = value.As<Json::Array>()) {
      Json::Array copy;
      std::ranges::transform(*list, std::back_inserter(copy), rewrite);
      return copy;
    }
    if (!value.As<Json::Object>()) return value;
    // The two kept keys are kept at any depth, the reply's own code included. With zeros put in,
    // {"code":0,"data":{"uid":5,"cash":3}} becomes {"code":0,"data":{"uid":5,"cash":0}}.
    Json::Object copy = *value.As<Json::Object>();
    // A reply that names another player or token is a failed login, which has tests of its own.
    for (auto& [key, member] : copy) member = key == "code" || key == "uid" ? member : rewrite(member);
    return copy;
  };
  // The body must be JSON, or value() throws. PlayWithFault sees to that by passing on only
  // replies marked as enciphered.
  return Response::Enciphered(rewrite(Json::Parse(reply.body).value()).Dump());
}

template <class Kind>
auto Replacing(Json replacement) {
  // Holds its own copy of the replacement, because the function lives on in the table of faults
  // after this call has returned.
  return [replacement](const Response& reply) {
    return Rewritten(reply,
                     [&](const Json& value) { return value.As<Kind>() ? std::optional(replacement) : std::nullopt; });
  };
}

struct Fault {
  const char* name;
  // Gets the reply after the server has handled the request. Even a lost reply may therefore have
  // changed what the server stores, which is what the wallet check afterwards is about.
  std::function<Response(const Response&)> spoil;
  // The reply is left as it is, and the client holds it back for a while.
  bool late = false;
};

// The tests refer to these by index and take their names from them.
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
  // Remembers the paths already struck, and is used only when nth is 0. Otherwise the running
  // count of replies decides.
  std::set<std::string> paths;
  int replies = 0;
  std::atomic<bool> struck = false;
  AppRun run(folder, {.game = game});
  run.app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
    const Response reply = serve();
    // Replies that are not enciphered are neither spoiled nor counted. With nth at 2, the first
    // enciphered reply passes, the second is spoiled and later ones pass again.
    if (!reply.enciphered || !(nth == 0 ? paths.insert(request.path).second : ++replies == nth)) return reply;
    struck = true;
    return fault.spoil(reply);
  });
  // Taking the flag also clears it. A late fault thus holds replies back from the end of one act
  // to the end of the next, when the flag is found cleared and they are let go, unless another was
  // struck meanwhile.
  const auto delay_replies = [&] { Web::HoldReplies(fault.late && struck.exchange(false)); };
  // A fault during the start may keep the player out of the game, but then a dialog has to say so.
  EXPECT_TRUE(ReachesTheGame(run, 60) || run.IsShown("Tip")) << "the player is left waiting without a word";
  PlayAtRandom(run, 100, 7, delay_replies);
  // Whatever is still asked while the run shuts down gets sound replies.
  run.app.Server().SetHook({});
}

// What the server keeps of the player's wallet, by name.
using Wallet = std::map<std::string, int>;

// Uses the same names as HeldWallet, since the two maps are compared whole: a name missing on one
// side counts as a difference. Each game is checked only for the currencies it has.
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
  // No hook is set in this run, so whatever the spoiled run left wrong has to be put right by the
  // ordinary start.
  AppRun run(folder, {.game = game});
  ASSERT_TRUE(ReachesTheGame(run, 60));
  run.Play("wait 5");
  const std::optional<PlayerInfo> stored = StoredPlayer(run);
  ASSERT_TRUE(stored);
  EXPECT_EQ(HeldWallet(game), WalletOf(game, *stored));
}

class SpoiledReplies : public testing::TestWithParam<std::tuple<GameKind, int>> {};

TEST_P(SpoiledReplies, BreakNothingAndLeaveTheServersWallet) {
  const auto& [game, fault] = GetParam();
  // The bound is included: a setting of 3 plays 0, 1, 2 and 3, and the default plays only 0, where
  // each path is struck once. Every round gets a new folder and so a new account.
  for (int nth = 0; nth <= Setting("TUMBLO_SOAK_REPLIES", 0); ++nth) {
    SCOPED_TRACE(nth);
    const TemporaryFolder folder;
    // The two runs share the folder and nothing else. In one process the singletons could carry
    // the wallet over, and the check would not show that it came from the server.
    InOwnProcess([&] { PlayWithFault(folder.Path(), game, kFaults[fault], nth); });
    InOwnProcess([&] { ExpectTheServersWallet(folder.Path(), game); });
  }
}

// Two games times eleven faults make 22 tests, with names such as WordsZeros.
INSTANTIATE_TEST_SUITE_P(, SpoiledReplies,
                         testing::Combine(testing::Values(GameKind::BallDrop, GameKind::Words),
                                          testing::Range(0, static_cast<int>(std::size(kFaults)))),
                         [](const auto& test) {
                           return GameName(std::get<0>(test.param)) + kFaults[std::get<1>(test.param)].name;
                         });

// --- A purchase whose app is killed on the way

// Where the app dies: as the request reaches the server, or once the server has handled it and before the reply is
// read. Or the request never gets through, and the app is closed as the player would.
struct KillPoint {
  const char* name;
  const char* path;
  // Whether the server handles the request before the app dies.
  bool served;
  // Every request to the path is dropped, and the app quits in the ordinary way instead of being
  // killed.
  bool closed = false;
};

const KillPoint kKillPoints[] = {
    {"AfterTheStoresAnswer", "/commodity/ggreport", false},
    {"AfterTheReport", "/commodity/ggreport", true},
    {"AfterTheConfirmationIsSent", "/commodity/dealOrder", false},
    {"AfterItsReply", "/commodity/dealOrder", true},
    {"ClosedWhileTheConfirmationFails", "/commodity/dealOrder", false, true},
};

struct Bought {
  const char* name;
  // Picks from the configuration at hand, because the product is looked up twice: by the run that
  // buys it and by the run after the restart.
  const ProductData& (*pick)(const ProduceConfigurations&);
};

const Bought kBought[] = {
    {"Pack", [](const ProduceConfigurations& all) -> const ProductData& { return all.buyOnceSkus.at(0); }},
    {"Vip", [](const ProduceConfigurations& all) -> const ProductData& { return all.buySubscriptionSkus.at(0); }},
    {"PopUpOffer", [](const ProduceConfigurations& all) -> const ProductData& { return all.popUpsSkus.at(0); }},
};

// So that only the purchase adds to the wallet across the restart.
void WithoutDailyReward(server::GameContent& content) { content.ball_drop.daily_reward = {}; }

struct Holding {
  int ball, token, cash, popTools;
  bool operator==(const Holding&) const = default;
};

// Lets a failed comparison print the amounts by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Holding& held) {
  return out << fmt::format("{} balls, {} tokens, {} cash, {} props", held.ball, held.token, held.cash, held.popTools);
}

Holding Holdings() {
  TumbloAssetsCtrl& assets = TumbloAssetsCtrl::Instance();
  return {assets.GetAssets("ball"), assets.GetAssets("token"), assets.GetAssets("cash"), assets.GetAssets("popTools")};
}

class KilledPurchase : public testing::TestWithParam<std::tuple<int, int>> {};

// Buys in a child process that dies at the chosen point, then starts again on the same folder and
// checks that the reward was added exactly once.
TEST_P(KilledPurchase, IsGrantedOnceAndLeavesTheServersWallet) {
  const Bought& bought = kBought[std::get<0>(GetParam())];
  const KillPoint& kill = kKillPoints[std::get<1>(GetParam())];
  const TemporaryFolder folder;
  InOwnProcess([&] {
    std::atomic<int> failed = 0;
    AppRun run(folder.Path());
    EnterBoard(run, WithoutDailyReward);
    run.app.Server().SetHook([&](const server::Request& request, const server::Serve& serve) {
      if (request.path != kill.path) return serve();
      if (kill.closed) {
        ++failed;
        return server::Response::Drop();
      }
      // The result is thrown away: the server has done its part, but the app ends before any reply
      // can reach it.
      if (kill.served) serve();
      EndProcess();
    });
    IAPManager::GetInstance().DoBuyProduct(bought.pick(*ShopCtrl::Instance().GetData()).skuId);
    ConfirmPurchase(run.app);
    (void)run.RunUntil([&] { return failed > 0; }, 10);
    // Reached by a killing case only if the request never came, since otherwise the process has
    // already ended inside the hook.
    if (!kill.closed) FAIL() << "the app was never killed";
    // Without at least one dropped confirmation, the case would have tested an ordinary purchase.
    EXPECT_GT(failed, 0);
    run.Play("wait 1\nquit");
  });

  AppRun run(folder.Path());
  EnterBoard(run, WithoutDailyReward);
  // What the store hands over again, and the thanks for a subscription, come a few seconds after the start.
  run.Play("wait 6");
  for (const char* dialog : {"Tip", "WelOKUIObj"}) {
    if (!run.IsShown(dialog)) continue;
    // The purchase may be reported a second time after the restart, and the player must not be
    // shown a refusal for it.
    EXPECT_THAT(AppRun::TextOf(dialog), testing::Not(testing::HasSubstr("already"))) << "a refused report";
    run.Play(fmt::format("tap {}/ok\nwait 0.4", dialog));
  }
  const ProduceReward reward = FromJson<ProduceReward>(bought.pick(*ShopCtrl::Instance().GetData()).rewardData).value();
  const server::GameContent content = server::LoadGameContent("");
  // Starting amounts plus one reward. If 100 tokens were held and the product gave 50, only 150
  // would pass: 100 means the purchase was lost, 200 that it was granted twice.
  EXPECT_EQ(Holdings(), (Holding{TumbloConfig::TumbloServerConfig->baseBallCount + reward.ball,
                                 content.starting_wallet.token + reward.token,
                                 content.starting_wallet.cash + reward.cash, reward.freePropsTimes}));
  const std::optional<PlayerInfo> stored = StoredPlayer(run);
  ASSERT_TRUE(stored);
  // The check above covers what the app shows; this one makes sure that the server has the same
  // tokens and cash on record.
  EXPECT_EQ(std::pair(Holdings().token, Holdings().cash), std::pair(stored->token, stored->cash));
}

// Three products times five kill points make 15 tests, with names such as VipAfterTheReport.
INSTANTIATE_TEST_SUITE_P(, KilledPurchase,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kBought))),
                                          testing::Range(0, static_cast<int>(std::size(kKillPoints)))),
                         [](const auto& test) {
                           return std::string(kBought[std::get<0>(test.param)].name) +
                                  kKillPoints[std::get<1>(test.param)].name;
                         });

}  // namespace
}  // namespace tumblo
