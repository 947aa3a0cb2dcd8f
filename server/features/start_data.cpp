// The start-of-game data and the clock. Asking for them uses nothing up, so either game may do so at any time.
#include "protocol/clock.h"
#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

BaseData StartData(Call& call, const Common&) {
  BaseData data = call.content.start;
  data.timestamp = call.now.Timestamp();
  data.today = call.now.Day();
  data.todayLeftTime = call.now.MillisecondsLeftInDay();
  Api::FillStartData(call, data);
  data.userBaseInfo = call.DescribePlayer();
  return data;
}

ServerDateTime Time(Call& call, const Common&) {
  return {.formatDate = call.now.DayAndTime(),
          .timestamp = call.now.Timestamp(),
          .today = call.now.Day(),
          .todayLeftTime = call.now.MillisecondsLeftInDay(),
          .message = call.content.broadcast};
}

}  // namespace

void AddStartData(Api& api) {
  api.Post("/index/baseData", StartData);
  api.Post("/index/appTime", Time);
}

}  // namespace tumblo::server
