#include <gmock/gmock.h>

#include "balldrop/ball_drop_game.h"
#include "framework/text/lanuage.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/stand_ins.h"

namespace tumblo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

AdsConfig Waterfall(const char* network, const char* id) {
  return {.platform = network, .placement_id = id, .cache_count = 1, .ahead_cache_enough = 1, .ecpm = 12};
}

// The default of 9 is more than the videos that these tests ever hold at once, so those already
// loaded don't keep a placement from loading.
AdsConfig Parallel(const char* network, const char* id, int enough = 9) {
  AdsConfig config = Waterfall(network, id);
  config.ads_parallel = true;
  config.ahead_cache_enough = enough;
  return config;
}

struct GameWithoutScreens : BallDropGame {
  void ShowToast(std::string_view text) override { toasts.emplace_back(text); }

  std::vector<std::string> toasts;
};

// The mediation and the networks alone, on a clock that stands still between skips.
class MediationTest : public EngineTest {
 protected:
  // The clock is replaced before InitSDK, so the manager never sees the real time.
  MediationTest() {
    WallClock::SetSource([this] { return now; });
    Make(R"(<node><Lanuage/></node><include src="Platform/sdks"/>)");
    ads.InitSDK();
    ads.AdsShowSuccessCall = {kNoOwner, [this](const std::string& id) { rewards.push_back(id); }};
    Frames(5);
  }

  // The clock's source points into this fixture and must not outlive it.
  ~MediationTest() override { WallClock::SetSource({}); }

  // Runs no frame, so nothing reacts to the new time before the next TopUp.
  void Skip(int seconds) { now += seconds * 1000; }
  void TopUp() {
    ads.LoadAds();
    Frames(12);
  }

  std::int64_t now = 1'700'000'000'000;
  DesktopPlatform platform{true};
  GameWithoutScreens game;
  RewradVideoAdsManager& ads = RewradVideoAdsManager::GetInstance();
  std::vector<std::string> rewards;
};

TEST_F(MediationTest, EveryNetworkPaysOnceInListOrderAndOnlyForAWholeVideo) {
  platform.admob.Script("Load", {.other_thread = true});
  platform.admob.Script("Show", {.other_thread = true});
  // Six placements but five videos: the network that nobody knows is passed over without holding
  // up the rest.
  ads.SetCofig({Parallel("ironsource", "i"), Parallel("unknown", "u"), Parallel("admob", "a"), Parallel("mopub", "m"),
                Parallel("applovin", "l"), Parallel("facebook", "f")});
  // The first round closes all five videos early and the second watches them to the end. Each id
  // appears once in the rewards, so the first round paid nothing.
  for (const auto finish : {&CloseVideoEarly<Engine>, &WatchVideo<Engine>}) {
    TopUp();
    EXPECT_EQ(ads.GetAllLoadSuccessCount(), 5);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(ads.ShowRewardAds());
      finish(engine);
    }
  }
  EXPECT_THAT(rewards, ElementsAre("i", "a", "m", "l", "f"));
  // An ecpm is the income from a thousand views, so 12 makes 12 / 1000 = 0.012 USD for one.
  EXPECT_THAT(platform.attribution.Calls("Track"), testing::Contains(EndsWith("=m, 0.012 USD")));
}

TEST_F(MediationTest, WithNoVideoItSaysSoAndLoads) {
  std::vector<bool> available;
  ads.HASAds = {kNoOwner, [&](bool any) { available.push_back(any); }};
  ads.SetCofig({Parallel("mopub", "m")});
  // No test code calls LoadAds here: the failed show itself must start the load that the frames
  // below complete.
  EXPECT_FALSE(ads.ShowRewardAds());
  EXPECT_THAT(game.toasts, ElementsAre(Lanuage::getValue("Rewrad_TipNoAdvertising")));
  Frames(5);
  ads.SetCofig({Parallel("mopub", "m")});  // a later list forgets no video
  EXPECT_TRUE(ads.ShowRewardAds());
  EXPECT_THAT(available, ElementsAre(true, false));
}

TEST_F(MediationTest, WaterfallFallsAtOnceButLeavesItsLastForTheNextTopUp) {
  ads.SetCofig({Waterfall("admob", "A"), Waterfall("admob", "B"), Waterfall("admob", "C")});
  platform.admob.Script("Load", {.fail = true});
  TopUp();
  // A's failure leads to B within the same top-up. B's failure does not lead on to C, which is
  // last and waits for the next one.
  EXPECT_THAT(platform.admob.Calls("Load"), ElementsAre("A", "B"));

  // The script for C alone takes precedence over the failure set for all loads. Once C has its one
  // video, the third TopUp must not request anything.
  platform.admob.Script("Load C", {});
  TopUp();
  TopUp();
  EXPECT_THAT(platform.admob.Calls("Load"), ElementsAre("A", "B", "C"));
}

TEST_F(MediationTest, SilentPlacementHoldsItsWaterfallForTwoMinutesAndSuccessReturnsToTheTop) {
  ads.SetCofig({Waterfall("mopub", "A"), Waterfall("mopub", "B"), Waterfall("mopub", "C")});
  // Silent means neither success nor failure, so only time can move the waterfall on. At exactly
  // 120 seconds A still holds it, and at 121 B gets its turn.
  platform.mopub.Script("Load A", {.silent = true});
  ads.LoadAds();
  Skip(120);
  TopUp();
  EXPECT_THAT(platform.mopub.Calls("Load"), ElementsAre("A"));
  Skip(1);
  TopUp();
  ASSERT_TRUE(ads.ShowRewardAds());
  // B's video has been taken, and the search for the next one begins at A again, not at B or C.
  TopUp();
  EXPECT_THAT(platform.mopub.Calls("Load"), ElementsAre("A", "B", "A"));
}

TEST_F(MediationTest, ParallelPlacementKeepsItsIntervalsAndLimits) {
  // There is room for three videos, but two are enough, and the lower limit decides.
  AdsConfig config = Parallel("facebook", "f", 2);
  config.cache_count = 3;
  config.request_interval_ms = 10'000;
  config.request_error_wait_ms = 30'000;
  ads.SetCofig({config});
  platform.facebook.Script("Load", {.fail = true});
  TopUp();
  platform.facebook.Script("Load", {});

  // The load at 0 seconds fails. At 20 the error wait of 30 still holds, at 40 the second request
  // goes out, at 45 the interval of 10 is not over, and at 50 the third follows. At 110 two videos
  // are held, which is enough.
  const struct {
    int seconds_later;
    std::size_t requests;
  } steps[] = {{20, 1}, {20, 2}, {5, 2}, {5, 3}, {60, 3}};
  for (const auto& step : steps) {
    Skip(step.seconds_later);
    TopUp();
    EXPECT_EQ(platform.facebook.Calls("Load").size(), step.requests);
  }
  EXPECT_EQ(ads.GetAllLoadSuccessCount(), 2);
}

TEST_F(MediationTest, StaleVideosAreSkippedAndTheirWaterfallsLoadAgain) {
  const std::pair<const char*, SampleNetwork*> networks[] = {{"mopub", &platform.mopub},
                                                             {"applovin", &platform.applovin},
                                                             {"facebook", &platform.facebook},
                                                             {"admob", &platform.admob}};
  std::vector<AdsConfig> list;
  // A group for each network gives each its own waterfall, so all of them load in a single TopUp.
  for (const auto& [name, network] : networks) list.emplace_back(Waterfall(name, name)).adGroup = name;
  list.push_back(Waterfall("ironsource", "fresh"));
  ads.SetCofig(list);
  TopUp();
  for (const auto& [name, network] : networks) network->Expire(name);

  // The one fresh video is last in the list, so the show has to pass four stale ones. They are
  // dropped on the way, which leaves a count of 0.
  ASSERT_TRUE(ads.ShowRewardAds());
  WatchVideo(engine);
  EXPECT_THAT(rewards, ElementsAre("fresh"));
  EXPECT_EQ(ads.GetAllLoadSuccessCount(), 0);
  TopUp();
  EXPECT_EQ(ads.GetAllLoadSuccessCount(), 5);
}

TEST_F(MediationTest, FailedShowsAndStrayAnswersPayNothing) {
  ads.SetCofig({Parallel("ironsource", "i"), Parallel("admob", "a")});
  TopUp();
  platform.ironsource.Script("Show", {.fail = true});
  platform.admob.Script("Show", {.fail = true});
  // A video that the manager never asked for. Were it counted, two would be left after the first
  // show instead of one.
  platform.ironsource.Load("stray");
  for (const int left : {1, 0}) {
    EXPECT_TRUE(ads.ShowRewardAds());
    Frames(5);
    EXPECT_EQ(ads.GetAllLoadSuccessCount(), left);
  }
  EXPECT_THAT(rewards, IsEmpty());
}

}  // namespace
}  // namespace tumblo
