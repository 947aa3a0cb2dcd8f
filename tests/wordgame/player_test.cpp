// The level cache, the amounts and their reports, and what the word game's start leaves alone.
#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "framework/config/shared_config.h"
#include "tests/support/word_test.h"

namespace tumblo {
namespace {

using server::Response;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kLevels[] = "/level/levelsData";
constexpr char kRewardAdd[] = "/reward/add";
// A well-formed reply whose code of 1 says no, as against an HTTP failure such as the 503 in the
// binding test below. Its message is the text that the player is shown there.
const Response kRefusal = Response::Enciphered(R"({"code":1,"message":"Not now."})");

// SetChange with one argument sets the amount, so 10 over 10 stays silent and 7 is heard twice,
// once for each registration. RemoveAction takes away one registration, which leaves a single 7
// for adding 0. With false the value is subtracted and the amount stops at zero: 7 less 50 is
// heard as 0, not -43.
TEST(GameCurrency, TellsItsListenersOfEveryRelativeChangeAndOnlyOfARealAbsoluteOne) {
  std::vector<int> heard;
  const Callback<int> listener{kNoOwner, [&](int value) { heard.push_back(value); }};
  GameCurrency tokens;
  tokens.InitGold(10);
  tokens.RegistAction(listener);
  tokens.RegistAction(listener);
  tokens.SetChange(10);
  tokens.SetChange(7);
  tokens.RemoveAction(listener);
  tokens.SetChange(0, true);
  tokens.SetChange(50, false);
  EXPECT_THAT(heard, ElementsAre(7, 7, 7, 0));
}

using WordPlayer = WordTest;

// The argument is the last level passed, so the range is chosen for the one after it. After 8 the
// pack 6-15 is enough; after 9 the next pack joins and the range runs to 25. After 298 there is no
// pack to join, and after 300 no level is left, so the answer falls back to level 1.
TEST_F(WordPlayer, AFetchReachesIntoTheNextPackNearTheEndOfOne) {
  EnterAfter(0);
  // The packs are 1-5, 6-15, 16-25 ... 36-50, then in the next series 51-65, and at the very end 281-300.
  const std::pair<int, LevelRange> cases[] = {
      {8, {6, 15}}, {9, {6, 25}}, {48, {36, 65}}, {298, {281, 300}}, {300, {1, 1}}};
  for (const auto& [passed, range] : cases) EXPECT_EQ(WordZone::GetLevelLoadStartAndEnd(passed), range) << passed;
  EXPECT_EQ(WordZone::GetLevelSingleTheme(301).start_level, 1);

  // The pack after 36-50 belongs to the next series. With that series empty, the range has to end
  // at 50.
  WordZone::wholeTheme.easy[1].sub_categories.clear();
  EXPECT_EQ(WordZone::GetLevelLoadStartAndEnd(48), (LevelRange{36, 50}));
}

TEST_F(WordPlayer, AFailedFetchIsRepeatedEverMoreSlowly) {
  traffic.Answer(kLevels, std::vector(8, kRefusal));
  EnterAfter(20);
  Play("wait 3");
  // Repeated at once, the fetch would use up its eight refusals within these 3 seconds. The long
  // limit below leaves time for the ninth request, which the server answers.
  EXPECT_TRUE(WordZone::MapConfigs.empty());
  ASSERT_TRUE(RunUntil([] { return WordZone::MapConfigs.contains(21); }, 40));
  // Having passed 20, the player is in 16-25 and near enough to its end to add 26-35. The repeats
  // must ask for that same range.
  EXPECT_THAT(traffic.Bodies(kLevels),
              testing::Each(HasSubstr(R"("type":"easy","level":0,"startLevel":16,"endLevel":35)")));
}

TEST_F(WordPlayer, ReportsCarryTheirOwnIncomesAndARefusalChangesNothing) {
  EnterAfter(0);
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  // Gives the report time to leave, then reads the amounts from the newest body, so it belongs
  // directly after the report that it checks.
  const auto sent = [this] {
    Play("wait 0.2");
    const RewardAction action = LastBody<AddActionBody>(kRewardAdd).action;
    return std::vector<std::int64_t>{action.tokenIncome, action.cashIncome, action.intelligenceIncome,
                                     action.cost.number};
  };
  int calls = 0;
  const Action call{kNoOwner, [&] { ++calls; }};

  // One refusal for each of the four reports that follow; the fifth reaches the server.
  traffic.Answer(kRewardAdd, std::vector(4, kRefusal));
  // For a level the caller's 30, -1 and 4 are sent, not the reward's own 9 cash. The reward adds
  // just its cost of 2.
  player.RewardReport(MapReward{.income = {9, "cash"}, .cost = {2, "token"}}, 30, -1, 4, call);
  EXPECT_THAT(sent(), ElementsAre(30, -1, 4, 2));
  // A task sends its income of 9 cash and leaves its cost out.
  player.RewardReport(TaskData{.cost = {5, "token"}, .income = {9, "cash"}}, call);
  EXPECT_THAT(sent(), ElementsAre(0, 9, 0, 0));
  const DoCheckInReward gift{.cost = {5, "token"}, .income = {9, "intelligence"}};
  // A check-in gift sends its cost when the flag is false and no amount when it is true. Its
  // intelligence income is in neither report.
  player.RewardReport(gift, false);
  EXPECT_THAT(sent(), ElementsAre(0, 0, 0, 5));
  player.RewardReport(gift, true);
  EXPECT_THAT(sent(), ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(calls, 0);
  Play("expect Home/golds 500");

  // Accepted, so the amounts are credited: 500 + 25 tokens, 5 cents shown as 0.05, and 12 as the
  // best score. One call in total shows that the refused reports never reached the callback.
  player.RewardReport(WordZone::MapConfigs.at(1).reward, 25, 5, 12, call);
  Play("wait 0.2\nexpect Home/golds 525\nexpect Home/diamonds 0.05\nexpect Home/bestscore 12");
  EXPECT_EQ(calls, 1);
}

// A binding may bring another account, whose claims the server takes only under its own uid.
TEST_F(WordPlayer, EachReportNamesTheAccountOfTheMoment) {
  EnterAfter(0);
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  const MapReward reward = WordZone::MapConfigs.at(1).reward;
  player.RewardReport(reward, 10, 0, 0, {});
  Play("wait 0.2");
  PlayerInfo bound = player.GetPlayer();
  bound.uid += 1000;
  player.RefreshPlayer(bound);
  // Queued after the first report has gone, so that the second one takes it.
  traffic.Answer(kRewardAdd, {kRefusal});
  player.RewardReport(reward, 10, 0, 0, {});
  Play("wait 0.2");
  const std::vector<std::string> sent = traffic.Bodies(kRewardAdd);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(FromJson<AddActionBody>(sent[0]).value().action.uid, bound.uid - 1000);
  EXPECT_EQ(FromJson<AddActionBody>(sent[1]).value().action.uid, bound.uid);
}

TEST_F(WordPlayer, OnlyARecordWithBothGradesOffersTheHigherOne) {
  EnterAfter(0);
  const std::pair<const char*, bool> cases[] = {
      {"", false}, {R"(,"obtainedIdentity":null)", false}, {R"(,"obtainedIdentity":{"level":1})", true}};
  // A missing lower grade and a null one must read alike, as no offer, and not as a grade below 3.
  // The case that offers comes last, so the others start with no prompt on the screen.
  for (const auto& [obtained, offered] : cases) {
    const std::string record = fmt::format(R"({{"gender":"male","identity":{{"level":3}}{}}})", obtained);
    PlayerInfoManager::Instance().RefreshPlayer(FromJson<PlayerInfo>(record).value());
    Play("wait 0.5");
    EXPECT_EQ(IsShown("CanUpGrade/Upbtn"), offered) << record;
  }
}

// The wait gives a late request time to show itself.
TEST_F(WordPlayer, TheStartClaimsNothingOfTheBallDropGame) {
  EnterAfter(0);
  Play("wait 15");
  EXPECT_EQ(traffic.Count("/reward/report") + traffic.Count("/commodity/dealOrder"), 0);
}

// The settings show what plays, so one tap brings the sound back.
TEST_F(WordPlayer, TheStoredSoundSwitchHoldsFromTheStart) {
  // Stored before the game is entered, because the switch has to hold from the start.
  Prefs::SetInt(SharedConfig::PRE_SOUND_ENABLE_NAME, 0);
  EnterAfter(0);
  EXPECT_FALSE(SharedConfig::SOUND_ENABLE);
  Play("tap opensetting\nwait 0.5");
  EXPECT_TRUE(IsShown("Setting/soundoff") && !IsShown("Setting/soundon"));
  Picture("words_settings_sound_off");

  Play("tap soundoff\nwait 0.5");
  EXPECT_TRUE(IsShown("Setting/soundon") && !IsShown("Setting/soundoff"));
  Picture("words_settings_sound_on");
  // The tap on soundoff was made while the sound was still off, so it left no BtnClick; the next
  // tap does.
  EXPECT_FALSE(Scene::Search("BtnClick"));
  Play("tap musicon\nwait 0.5");
  EXPECT_TRUE(Scene::Search("BtnClick"));
}

TEST_F(WordPlayer, ABindingMakesItsAccountTheOneOfLaterRequests) {
  EnterAfter(0);
  // Used up in order: the 503 gives the general failure text, the refusal its own message, and the
  // third attempt reaches the server.
  traffic.Answer("/account/bindFacebook", {Response::Status(503), kRefusal});
  Play(R"(tap opensetting
          wait 0.5
          tap FBLogin
          wait 1
          expect CommonTip Bind Facebook Failed,Please try Again!
          tap okbtn
          tap FBLogin
          wait 1
          expect CommonTip Not now.
          tap okbtn)");
  // Read after the failures and before the attempt that succeeds, so it is still the guest's
  // token.
  const std::string guest_token = Prefs::GetString("ServerToken");
  Play("tap FBLogin\nwait 1");
  EXPECT_FALSE(IsShown("FBLogin"));
  const std::string token = PlayerInfoManager::Instance().GetPlayer().accessToken;
  EXPECT_NE(token, guest_token);
  EXPECT_EQ(Prefs::GetString("ServerToken"), token);
  EXPECT_THAT(PlayZone::CommonJSON, HasSubstr(token));
}

TEST_F(WordPlayer, AForcedUpdateOutlastsTheBackKey) {
  app.Server().EditContent([](server::GameContent& content) { content.start.conf->appMinVersion = "9.0.0"; });
  Play("until UpVer\nwait 0.5");
  Picture("words_update");
  // UpVer must still be there to tap after the back key, btn_cancel and a wait. The single Open
  // shows that the earlier steps did not start the browser.
  Play("back\nwait 0.5\ntap btn_cancel\nwait 5\ntap UpVer");
  EXPECT_THAT(app.Platform().browser.Calls("Open"), ElementsAre("https://tumblo.example/download"));
  EXPECT_FALSE(IsShown("Close") || IsShown("Home"));
}

}  // namespace
}  // namespace tumblo
