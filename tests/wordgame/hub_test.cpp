// The screens around a level: the video offers, the level's end, the packs and the home screen.
#include <gmock/gmock.h>

#include "engine/io/web.h"
#include "tests/support/word_test.h"
#include "wordgame/common/routes.h"
#include "wordgame/home/not_enough_tip.h"
#include "wordgame/offers/double_manager.h"
#include "wordgame/offers/watch_ad_golds.h"
#include "wordgame/packs/theme.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/win/win_show.h"

namespace tumblo {
namespace {

using server::Response;
using testing::ElementsAre;
using testing::Pair;

// Each test enters the app as a player who has passed a given number of levels, then drives it
// with short scripts of taps, waits and expectations. ShowWin and OfferGift stand in for the play
// screen, so the win screen and the gift offer can be tried with chosen amounts and without
// playing a level. What the gift offer hands back gathers in taken, which the gift test compares
// at its end.
class WordHub : public WordTest {
 protected:
  // As the play screen hands a won level over, with the reward of the pack that the win enters.
  void ShowWin(int level, int tokens, int cents) {
    LeaveHome();
    const std::optional<MapReward> pack = WinShow::PackEnteredBy(level, tokens);
    // The screen gets the amounts held before the win and the amounts won, and counts from the
    // first to their sum: 500 held and 1000 won end at 1500. A win that enters no pack passes
    // nullopt.
    ShowScreen<WinShow>()->SetData({.level = level}, Held(GameCurrencyType::Gold), tokens, Held(GameCurrencyType::Cash),
                                   cents, pack ? std::optional(pack->income) : std::nullopt);
  }

  void OfferGift(std::vector<MapAdditionalReward> gifts) {
    // The callback captures the fixture, so it must not outlive the test.
    const auto note = [this](int tokens, int cents) { taken.emplace_back(tokens, cents); };
    // 120 tokens and 35 cents stand for the level's own reward, to which a picked gift is added.
    DoubleManager::OverGameCheckCanDouble(120, 35, {.viewAdsDouble = true, .extraRewards = std::move(gifts)},
                                          {kNoOwner, note});
    Play("wait 0.5");
  }

  void Watch(const std::string& button) {
    Play("tap " + button + "\nuntil SampleVideo");
    WatchVideo(app);
  }

  std::vector<std::pair<int, int>> taken;
};

TEST_F(WordHub, ALevelBehindAVideoStartsOnlyOnceThatIsWatched) {
  EnterAfter(22);
  Play("tap GoGame\nwait 0.5");
  Picture("words_video_first");
  Play("tap maintip/seevideo\nuntil SampleVideo");
  CloseVideoEarly(app);
  Play("tap maintip/close\nwait 0.5");
  Picture("words_video_first_leave");
  // The video closed early has earned nothing, so another tap on GoGame leaves the home screen up
  // and the offer has to be taken again.
  Play("tap closeno\ntap GoGame\nwait 0.5");
  EXPECT_TRUE(IsShown("Home/GoGame"));
  Watch("maintip/seevideo");
  EXPECT_FALSE(IsShown("Home/GoGame") || IsShown("DoubleVideo"));
}

TEST_F(WordHub, AVideoAfterALevelAddsOneGift) {
  EnterAfter(0);
  const std::vector<MapAdditionalReward> gifts = {
      {.number = 50, .unit = "token"}, {.number = 25, .unit = "cash"}, {.number = 150, .unit = "token"}};
  // Without gifts there is nothing to tap, so the next offer can follow straight on.
  OfferGift({});
  OfferGift(gifts);
  Play("expect OverGame/maxtokens Tokens/Diamonds: 120/0.35");
  Picture("words_gift_offer");
  Play("tap OverGame/close\nwait 0.5");
  Picture("words_gift_skip");
  Play("tap closeyes");

  // The first time, a hand visits every tile before one can be picked.
  OfferGift(gifts);
  Watch("OverGame/seevideo");
  Play("wait 5");
  Picture("words_gift_hand");
  ASSERT_TRUE(RunUntil([] { return !IsShown("TipSelect"); }, 5));
  Play("tap Gift1\nwait 4");
  EXPECT_EQ(TextOf("howgifts"), "170 Tokens\n0.35 Diamonds");
  Picture("words_gift_picked");
  Play("wait 1.2");

  OfferGift({gifts[0], gifts[1]});
  Watch("OverGame/seevideo");
  // The hand has had its one showing by now, and two gifts make only two tiles.
  EXPECT_FALSE(IsShown("TipSelect") || IsShown("Gift3"));
  Play("tap Gift2\nwait 5.2");
  // One pair for each offer, in order. No gifts give -1 and -1. Skipping keeps 120 and 35. Gift1
  // adds 50 tokens, which makes 170, and Gift2 adds 25 cents, which makes 60.
  EXPECT_THAT(taken, ElementsAre(Pair(-1, -1), Pair(120, 35), Pair(170, 35), Pair(120, 60)));
}

TEST_F(WordHub, AWinCountsUpAndAReplayDoesNot) {
  EnterAfter(8);
  ShowWin(8, 1000, 53);
  // Level 8 is the third of a pack of ten that runs from 6 to 15, hence 3/10.
  Play("expect levelpass LEVEL 8 COMPLETE\nexpect levelprocess 3/10\nexpect nextlevel LEVEL 9\nwait 1");
  // A second in, the count must be under way: above the 500 held before the win and short of the
  // final 1500.
  EXPECT_THAT(std::stoi(TextOf("WinShow/golds")), testing::AllOf(testing::Gt(500), testing::Lt(1500)));
  Picture("words_level_complete");
  // No record has come from the server, so the store takes what was counted.
  Play("wait 1\nexpect WinShow/golds 1500\nexpect WinShow/diamonds 0.53");
  EXPECT_EQ(Held(GameCurrencyType::Cash), 53);

  // A win of nothing stands for a replay. Level 15 ends its pack, but no new pack is entered, so
  // the bar stays full where a paid win would already show 0/10 of the next pack.
  ShowWin(15, 0, 0);
  Play("wait 5\nexpect levelprocess 10/10\nexpect WinShow/golds 1500");
  EXPECT_EQ(traffic.Count("/reward/add"), 0);
}

TEST_F(WordHub, TheEndOfAPackShowsTheNextPacksRewardInWholeCents) {
  EnterAfter(25);
  ShowWin(25, 30, 53);
  const Ref<Button> next = Scene::Child<Button>("nextlevelbtn");
  // Level 25 ends a pack, so the bar has moved on to the next one. That pack's 40 cents come on
  // top of the 53 won, and 0.53 + 0.40 gives 0.93.
  Play("until CurrencyTip/diamondnumber\nexpect diamondnumber +0.40\nexpect levelprocess 0/10\nwait 0.8");
  Picture("words_pack_complete");
  // The button is locked until the pack's reward has been counted in.
  EXPECT_FALSE(next->IsEnabled());
  Play("wait 1.2\nexpect WinShow/diamonds 0.93");
  EXPECT_TRUE(next->IsEnabled());
  EXPECT_EQ(traffic.Count("/reward/add"), 0) << "the win claims it, not the screen";
}

TEST_F(WordHub, TheNextLevelIsFetchedOnceAndTheLastOneSaysSo) {
  EnterAfter(300);
  ShowWin(300, 0, 0);
  Play("tap nextlevelbtn\nwait 0.5\nexpect CommonTip More levels are on their way!\ntap okbtn");
  // A level at the very top has none after it, and no number beyond it.
  ShowWin(std::numeric_limits<int>::max(), 0, 0);
  Play("tap nextlevelbtn\nwait 0.5\nexpect CommonTip More levels are on their way!\ntap okbtn");

  ShowWin(99, 0, 0);
  // Counted once the win screen is up, so that only fetches caused by the taps make a difference.
  const int fetches = traffic.Count("/level/levelsData");
  // With the reply held back, the second tap falls while the first fetch is still open and must
  // not start another.
  Web::HoldReplies(true);
  Play("tap nextlevelbtn\ntap nextlevelbtn");
  Web::HoldReplies(false);
  Play("wait 0.5");
  EXPECT_FALSE(IsShown("WinShow"));
  EXPECT_EQ(traffic.Count("/level/levelsData"), fetches + 1);
}

TEST_F(WordHub, TheRatingPromptOpensOnceAfterAFewWins) {
  EnterAfter(10);
  WordZone::ShowAppScore = true;
  std::vector<int> prompts;
  // Seven wins go past the latest one that may bring the prompt, so a second prompt would land in
  // the list too.
  for (int wins = 1; wins <= 7; ++wins) {
    // Going home before the coins have landed does not put the question off.
    ShowWin(7, 10, 0);
    Play("tap WinShow/backhome\nwait 2");
    if (!IsShown("ApplicationScore")) continue;
    prompts.push_back(wins);
    Picture("words_rating_over_home");
    Play("wait 0.5\ntap star5\ntap surestar\nwait 0.5\ntap okbtn");
  }
  // Exactly one entry: the prompt may come at the third, fourth or fifth win, and once answered it
  // stays away.
  EXPECT_THAT(prompts, ElementsAre(testing::AnyOf(3, 4, 5)));
  EXPECT_EQ(LastBody<FeedbackBody>("/account/feedback").score, 5);
  EXPECT_THAT(app.Platform().browser.Calls("Open"), ElementsAre(PlayZone::GoogleAppScore));
}

TEST_F(WordHub, TheLastPackStaysOpenAfterTheLastLevel) {
  EnterAfter(299);
  Play("tap levelOn\nuntil Level300/select\ntap homeOn");
  // There is no level 301 to move on to, so following this win must keep the last pack open.
  Theme::FollowWin(300);
  Play("tap levelOn\nuntil Level300");
}

TEST_F(WordHub, APackThatTheServerHasOnlyInPartShowsThatPart) {
  EnterAfter(2);
  // One level of the open pack is gone, and the server reports success with an empty list. A
  // screen that waited for the full pack would keep showing Loading, so it has to settle for the
  // levels it has.
  WordZone::MapConfigs.erase(5);
  traffic.Answer("/level/levelsData", {Response::Enciphered(R"({"code":0,"data":{"questionDatas":[]}})")});
  Play("tap levelOn\nuntil Level3/select");
  EXPECT_FALSE(IsShown("Theme/Loading") || IsShown("Level5"));
}

TEST_F(WordHub, ThePackScreenOpensOnTheNextLevelAndFetchesOtherPacks) {
  EnterAfter(247);
  Play("tap levelOn\nwait 1\nuntil Level248/select 0\nuntil Level249/lock 0");
  Picture("words_packs_far");
  // Level 248 lies in Pack3, which is open, and a tap on an open pack closes it.
  Play("tap Pack3/themebg");
  EXPECT_FALSE(IsShown("Level248"));

  // Held replies keep the loading sign up until the script has seen it.
  Web::HoldReplies(true);
  Play("wait 1\ntap Pack1/themebg\nuntil Theme/Loading 0");
  Web::HoldReplies(false);
  // The drag scrolls the opened pack until Level203 can be tapped.
  Play("wait 1\ndrag 0 -300 0 500\nwait 1\ntap Level203\nwait 0.5");
  EXPECT_FALSE(IsShown("Theme") || IsShown("Navigation"));
  EXPECT_EQ(Theme::IN_Theme_Level, 203);
}

// A tapped pack swells with its labels while its levels open or close. Through the whole of it the labels stay
// between the series' title and what lies under the packs: the first row of levels, or else the card's border.
TEST_F(WordHub, APackSwellsClearOfTheTitleTheLevelsAndTheBorder) {
  constexpr float kBorder = 20;  // the card's border and shadow, at its foot
  EnterAfter(35);
  Play("tap levelOn\nuntil Level36/select\nwait 0.5");
  const Ref<Node> row = FindVisible("ThemesContent")->ChildAt(0);
  const Ref<Node> levels = row->Child("questions");
  // The packs whose captions take two lines, each closed or opened in turn.
  const struct {
    int pack;
    const char* picture;
  } taps[] = {{5, "words_pack_closing"}, {4, "words_pack_opening"}, {4, nullptr}, {2, nullptr}, {2, nullptr}};
  // Level 36 lies in pack 5, which is therefore open at first. The taps close 5, open 4, close 4,
  // open 2 and close 2.
  for (const auto& tap : taps) {
    const Ref<Node> cell = row->Child(fmt::format("ThemeGrid/Pack{}", tap.pack));
    driver.Tap(cell);
    for (int frame = 0; frame < 30; ++frame) {
      // Canvas y grows upward, so min.y is a box's lower edge and Max().y its upper one. The
      // bounds are read again in each frame because the card changes its height meanwhile.
      const float title = row->Child("Top")->CanvasBounds().min.y;
      // A closed pack has no rows of levels; the limit is then the card's foot, raised by its
      // border.
      const float below =
          levels->ChildCount() > 0 ? levels->ChildAt(0)->CanvasBounds().Max().y : row->CanvasBounds().min.y + kBorder;
      SCOPED_TRACE(fmt::format("pack {}, frame {}", tap.pack, frame));
      EXPECT_LE(cell->Child("toptext")->CanvasBounds().Max().y, title);
      EXPECT_GE(cell->Child("buttomtext")->CanvasBounds().min.y, below);
      // Halfway through the change of the card's height, and up the swelling.
      if (frame == 4 && tap.picture) Picture(tap.picture);
      app.Frame();
    }
    Play("wait 0.5");
  }
}

TEST_F(WordHub, ThePromotionButtonRestsAfterATap) {
  EnterAfter(0);
  // The button is looked for after a trip to the packs and back, first soon after the tap and then
  // after the long skip.
  Play("tap installapp\nwait 0.5\ntap AppItem\ntap CloseInstalls\ntap levelOn\ntap homeOn");
  EXPECT_THAT(app.Platform().browser.Calls("Open"), ElementsAre(testing::StartsWith("https://tumblo.example/apps/")));
  EXPECT_FALSE(IsShown("installapp"));
  Play("skip 600\ntap levelOn\ntap homeOn");
  EXPECT_TRUE(IsShown("installapp"));
}

// The pop-up adds the tokens as the video ends; the server's answers then say what is held.
struct VideoFault {
  const char* name;
  const char* path;
  // Whether the tokens stay in the end: a 503 is asked again and then succeeds, while a reply with
  // code 1 is final.
  bool paid;
};

const VideoFault kVideoFaults[] = {
    {"TicketUnavailable", "/reward/watchVideoReward", true},
    {"ClaimUnavailable", "/reward/add", true},
    {"TicketRefused", "/reward/watchVideoReward", false},
    {"ClaimRefused", "/reward/add", false},
};

class FreeTokenVideo : public WordHub, public testing::WithParamInterface<VideoFault> {};

TEST_P(FreeTokenVideo, IsPaidAfterAFailureAndShowsTheServersAmount) {
  const VideoFault& fault = GetParam();
  EnterAfter(0);
  const int held = Held(GameCurrencyType::Gold);
  // Only one answer is scripted. Requests after it get the server's regular reply, which is what
  // lets the retry of a 503 succeed.
  traffic.Answer(fault.path,
                 {fault.paid ? Response::Status(503) : Response::Enciphered(R"({"code":1,"message":"No"})")});
  Play("tap Home/Gold\nwait 0.5");
  Watch("watchgoldads");
  Play("wait 5");
  const int expected = held + (fault.paid ? WordZone::AdFreeTokenWorth : 0);
  // The server's record, the client's store and the text on the home screen must agree, also after
  // a refusal, when the tokens added by the pop-up have to go again.
  EXPECT_EQ(StoredPlayer(*this)->token, expected);
  EXPECT_EQ(Held(GameCurrencyType::Gold), expected);
  Play(fmt::format("expect Home/golds {}", expected));
  const std::vector<std::string> reports = traffic.Bodies("/event/report");
  // The view is reported in all four cases, paid or not.
  EXPECT_TRUE(std::ranges::any_of(
      reports, [](const std::string& body) { return body.find("Lexora_SeeRewardAds") != body.npos; }));
}

// The case's name ends the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, FreeTokenVideo, testing::ValuesIn(kVideoFaults),
                         [](const auto& test) { return test.param.name; });

TEST_F(WordHub, CountingFreeTokensUpLeavesTheAmountThatTheServerSent) {
  EnterAfter(0);
  // The server is down for a few seconds.
  traffic.Answer("/reward/watchVideoReward", std::vector(4, Response::Status(503)));
  const int held = Held(GameCurrencyType::Gold);
  WatchAdGolds::AdsReportGetReward(FindVisible("Home/golds")->Get<Text>());
  // A player record that says fewer arrives while the text is counting.
  PlayerInfoManager::Instance().SetGameCurrency(GameCurrencyType::Gold, held - 10);
  Play("wait 2");
  // The count must not store its own total as it ends, or the larger amount would replace what the
  // server said.
  EXPECT_EQ(Held(GameCurrencyType::Gold), held - 10);
}

TEST_F(WordHub, TwoAmountsShowNoEarlierReward) {
  EnterAfter(0);
  const Ref<CurrencyTip> tip = CurrencyTip::GetInstance();
  // This leaves the part for a single token amount showing in the shared tip, and the next call
  // has to hide it.
  tip->SetSingleReward(false, 30, GameCurrencyType::Gold, false);
  tip->SetBothReward(1250, 250, false);
  Play("wait 0.5");
  EXPECT_TRUE(IsShown("BothReward"));
  EXPECT_FALSE(IsShown("GoldTip") || IsShown("DiamondTip"));
}

TEST_F(WordHub, TimedPopUpsCloseOnlyTheirOwnShowing) {
  EnterAfter(0);
  ShowScreen<NotEnoughTip>()->ShowTip(true);
  CurrencyTip::GetInstance()->SetBothReward(1250, 250, true);
  Play("wait 2\nexpect bothcashnumber +2.50");
  Picture("words_both_rewards");
  // The second showing starts 2 seconds after the first, whose timer then runs out during the next
  // wait. That must not close this one, which goes by itself between 2 and 3.1 seconds after it
  // opened.
  ShowScreen<NotEnoughTip>()->ShowTip(false);
  // This tip waits for its button, so a timer left over from the reward before it must not take it
  // away.
  CurrencyTip::GetInstance()->SetTip("Read me");
  Play("wait 2\ntap okbtn\nuntil NotEnoughTip/right 0");
  Picture("words_not_enough");
  Play("wait 1.1");
  EXPECT_FALSE(IsShown("NotEnoughTip"));
}

}  // namespace
}  // namespace tumblo
