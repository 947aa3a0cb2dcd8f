// The server clock with its broadcasts, and the two event reporters.
#include <gmock/gmock.h>

#include <cstdint>

#include "online/clock/server_now_time.h"
#include "online/events/log_event_manager.h"
#include "online/events/tumblo_event_report.h"
#include "online/login/login_helper.h"
#include "server/core/game_content.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives the server clock and the event reporters through a running game, and checks what the
// player sees and what the server and the SDKs receive. The clock tests plant a broadcast or a
// time, move the wall clock or play some seconds, then read the clock back. The event tests queue
// events and look at the reports and SDK calls that leave. Where the start of the game may have
// made requests of its own, a count taken beforehand is the base for the comparison.
constexpr char kTime[] = "/index/appTime";
constexpr char kEvents[] = "/event/report";

using ServerClock = OnlineTest;

TEST_F(ServerClock, ABroadcastOutlastsTheLauncherAndIsShownOnce) {
  app.Server().EditContent([](server::GameContent& content) {
    content.broadcast = GameMessage{"1", "m1", "News", "Double gold today", "https://tumblo.example/news"};
  });
  EnterGame();
  Play("wait 0.5\nexpect Tip/commontitle News\nexpect Tip/content Double gold today\ntap Tip/yes\nwait 61");
  EXPECT_THAT(app.Platform().browser.Calls("Open"), ElementsAre("https://tumblo.example/news"));
  // The second request falls within the 61 seconds. The server still holds the same broadcast
  // then, so the closed tip shows that a message already shown is not shown again.
  EXPECT_EQ(traffic.Count(kTime), 2);
  EXPECT_FALSE(IsShown("Tip"));
}

TEST_F(ServerClock, RollsTheDayOverByItselfAndAsksOnce) {
  EnterGame();
  ServerNowTime& clock = ServerNowTime::Instance();
  LoginHelper::SetServerTime(1'000'000, "2023-12-31", 5000);
  EXPECT_EQ(clock.GetToday(), "2023-12-31");
  EXPECT_EQ(clock.GetBeforeMonth(), "2023-11");
  // Setting the wall clock back by two seconds counts as two seconds gone by: the time grows from
  // 1,000,000 to 1,002,000 ms instead of shrinking.
  app.SkipWallClock(-2);
  EXPECT_EQ(clock.GetTimeStamp(), 1'002'000);

  const int asked = traffic.Count(kTime);
  // Seven seconds are more than the 5000 ms that were left of the day, so the clock works out the
  // next date itself, here across a year's end. The server would have said 2026-03-11.
  app.SkipWallClock(7);
  EXPECT_EQ(clock.GetToday(), "2024-01-01");
  EXPECT_EQ(clock.GetThisMonth(), "2024-01");
  EXPECT_EQ(clock.GetBeforeMonth(), "2023-12");
  std::string month;
  std::string day;
  clock.GetToday(month, day);
  EXPECT_EQ(month + day, "JAN01");

  Play("wait 0.1");
  // Several getters read the clock past midnight, yet only one request goes out. Its answer then
  // replaces the date that the clock had worked out.
  EXPECT_EQ(traffic.Count(kTime), asked + 1);
  EXPECT_EQ(clock.GetToday(), "2026-03-11");
}

// The server's numbers are taken as they come, and the clock's own sums must not overflow on them.
TEST_F(ServerClock, HoldsAtTheEndsOfTheRangeOnExtremeServerTimes) {
  EnterGame();
  ServerNowTime& clock = ServerNowTime::Instance();
  LoginHelper::SetServerTime(INT64_MAX - 1000, "2023-12-31", INT64_MIN + 1000);
  // Two seconds would carry the time 1000 ms past INT64_MAX and the time left 1000 ms below
  // INT64_MIN. Both must stop at the limit, and the results that are ints clamp to their own range
  // instead of wrapping.
  app.SkipWallClock(2);
  EXPECT_EQ(clock.GetTimeStamp(), INT64_MAX);
  EXPECT_EQ(clock.GetSeconds(), INT32_MAX);
  int hours = 0;
  int minutes = 0;
  float seconds = 0;
  clock.GetLeftTime(hours, minutes, seconds);
  EXPECT_EQ(hours, INT32_MIN);
}

class Events : public OnlineTest {
 protected:
  // Scripted before a test body calls EnterGame, so that Launch is already silent when the game
  // starts.
  void SetUp() override { app.Platform().attribution.Script("Launch", {.silent = true}); }
};

TEST_F(Events, TenMakeABatchThatReachesTheSdksOneAFrame) {
  EnterGame();
  TumbloEventReport& reporter = TumbloEventReport::Instance();
  Play("wait 0.5");
  reporter.InitEvent();
  app.Platform().attribution.ForgetCalls();
  const int sent = traffic.Count(kEvents);

  reporter.UIActionEvent(TumbloEventType::Event_Main_Ball);
  reporter.AddAdsUseToolsSuccess("BigBomb", "place-1");
  // These seven make nine events with the two above, one short of a batch, so the frame after them
  // must send no report.
  for (int i = 0; i < 7; ++i) reporter.AddSlotsGameEvent(i);
  app.Frame();
  EXPECT_EQ(traffic.Count(kEvents), sent);

  reporter.Slots_ShowUI();
  app.Frame();
  app.Frame();
  // Two frames after the tenth event give two calls, for the first two events in the order they
  // were added, while the report to the server holds all ten at once.
  EXPECT_THAT(app.Platform().attribution.Calls("Track"),
              ElementsAre(HasSubstr("test05=2026-03-11"), HasSubstr("Dovrin_UseTools_Ads_Success=place-1")));
  ASSERT_EQ(traffic.Count(kEvents), sent + 1);
  EXPECT_EQ(FromJson<EventBody>(traffic.Bodies(kEvents).back())->events.size(), 10);
}

TEST_F(Events, NothingIsSentWhileAnSdkIsUnavailable) {
  app.Platform().social.Script("Initialize", {.silent = true});
  EnterGame();
  for (int i = 0; i < 600; ++i) TumbloEventReport::Instance().AddSlotsGameEvent(i);
  Play("wait 0.1");
  EXPECT_EQ(traffic.Count(kEvents), 0);
  // The queue is bounded: with 600 events added and none sent, some must have been dropped.
  EXPECT_LT(TumbloEventReport::Instance().Queued().size(), 600);
}

TEST_F(Events, TheWordGameCanSendAtOnceAndHearTheReply) {
  app.Platform().device.facts.id = "d";
  EnterGame();
  LoginHelper::SetServerTime(42, "2024-02-03", 5000);
  LogEventManager::Instance().AddPassLevelEvent(7, true);
  std::string reply;
  // Sends at once, and takes the level event queued before it along: the expected text ends in
  // "},{", so another event follows that one in the same report.
  LogEventManager::Instance().SeeAdsEvent(LogEventType::SeeRewardAds, "place-1",
                                          {kNoOwner, [&](const Outcome<>& outcome) { reply = outcome.text; }}, false);
  Play("wait 0.1");

  EXPECT_THAT(reply, HasSubstr("Success"));
  EXPECT_THAT(
      traffic.Bodies(kEvents),
      Contains(HasSubstr(R"("events":[{"userTimestamp":42,"serverTimestamp":42,"eventType":"Lexora_PassLevel",)"
                         R"("today":"2024-02-03","name":null,"incomeNumber":0,"incomeUnit":null,"costNumber":0,)"
                         R"("costUnit":null,"doubled":false,"uid":100001,"appVersion":"1.0.0","platform":"android",)"
                         R"("country":"US","language":"English","requestId":null,"deviceId":"d","sign":null,)"
                         R"("accessType":"wifi","phone":"Desktop","system":"Linux","appName":"Quenlo",)"
                         R"("dataObject":"{\"level\":7,\"first\":true}","placementId":null,"createDate":null,"day":0,)"
                         R"("conversion":null,"abtestStrategy":null},{)")));
}

}  // namespace
}  // namespace tumblo
