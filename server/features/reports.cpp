// What the app tells us about itself: events, ratings, its push token and where its install came from.
#include "protocol/events.h"
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"
#include "server/words/tasks.h"

namespace tumblo::server {
namespace {

constexpr int kEventsKept = 10'000;
constexpr double kMostStars = 5;

// An event's dataObject may be a receipt, so it is not stored.
Nothing ReportEvents(Call& call, const EventBody& body) {
  for (const ZorvelEvent& event : body.events) {
    call.db.Run("INSERT INTO events (uid, happened_at, type, name) VALUES (?, ?, ?, ?)", call.player.uid,
                event.userTimestamp, event.eventType, event.name);
    CountEventForTasks(call, event.eventType);
  }
  call.db.Run("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", kEventsKept);
  return {};
}

PlayerInfo Rate(Call& call, const FeedbackBody& body) {
  RequireWellFormed(body.score >= 0 && body.score <= kMostStars);
  call.db.Run("REPLACE INTO ratings VALUES (?, ?, ?)", call.player.uid, body.data, static_cast<int>(body.score));
  return call.DescribePlayer();
}

void AskForRating(Call& call, BaseData& data) {
  const ServerTime earliest = ServerTime(call.player.joined_at) + std::chrono::hours(call.content.rating_after_hours);
  data.showFiveStars = call.now >= earliest && !call.db.Any("SELECT 1 FROM ratings WHERE uid = ?", call.player.uid);
}

PlayerInfo Bind(Call& call, std::string_view kind, std::string_view value) {
  RequireWellFormed(!value.empty());
  call.db.Run("REPLACE INTO bindings VALUES (?, ?, ?)", call.player.uid, kind, value);
  return call.DescribePlayer();
}

PlayerInfo BindPushToken(Call& call, const BindPushTokenBody& body) { return Bind(call, "push", body.token); }

PlayerInfo BindAttribution(Call& call, const BindAppsFlyerBody& body) {
  return Bind(call, "attribution", body.appsflyer);
}

}  // namespace

void AddReports(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, uid INTEGER, happened_at INTEGER, type TEXT, name TEXT);
    CREATE TABLE IF NOT EXISTS ratings (uid INTEGER, game TEXT, stars INTEGER, PRIMARY KEY (uid, game));
    CREATE TABLE IF NOT EXISTS bindings (uid INTEGER, kind TEXT, value TEXT, PRIMARY KEY (uid, kind)))");
  api.Post("/event/report", ReportEvents);
  api.Post("/account/feedback", Rate);
  api.Post("/push/tokenBind", BindPushToken);
  api.Post("/account/bindAppsflyer", BindAttribution);
  api.OnStartData(AskForRating);
}

}  // namespace tumblo::server
