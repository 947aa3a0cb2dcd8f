/*
 * Draws the task list, passes claims on and counts down the day. SetData rebuilds the rows if
 * asked to, writes the date and starts the countdown, which OnUpdate lowers once a second. A claim
 * comes from a row to DoCompleteTask, which reports it to TasksManager and, for tokens and cash,
 * plays the coins and the top bar's count. When the day runs out a new list is asked for, and
 * TasksManager brings it back through SetData.
 */
#include "wordgame/tasks/daily_task.h"

#include "engine/core/clock.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/looper.h"
#include "framework/core/saturate.h"
#include "framework/timing/game_util.h"
#include "online/clock/server_now_time.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/notch.h"
#include "wordgame/home/home.h"
#include "wordgame/home/navigation.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/fly_gold.h"
#include "wordgame/tasks/tasks_manager.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

constexpr int ITEM_HEIGHT = 258;
constexpr int ITEM_SPACE = 20;
constexpr int START_POSY = -129;
constexpr int kRowPitch = ITEM_HEIGHT + ITEM_SPACE;
constexpr int kHeaderHeight = 120;
constexpr Vec2 kHeaderPlace{-85, -50};  // below the last daily row
constexpr int kSecondsAnHour = 60 * 60;

// A lasting task is followed by a harder one, which takes its row once the coins have landed.
constexpr float kNextTaskAfterSeconds = 5;

void OnClaimed(const TaskData& task) {
  if (task.type == TasksManager::COMMON_TASK) {
    GameUtil::Delay(kNextTaskAfterSeconds, [] { TasksManager::Instance().GetServerNowTasks(); });
  }
  LogEventManager::Instance().AddCompleteTask(task.type.Str(), task.taskType.Str(), task.today);
}

}  // namespace

void DailyTask::OnCreate() {
  layer = Layer::ChessUILayer;
  top_bar_.Bind(Child("Top"), LogEventType::DailyTask_Click_DiamondCash, LogEventType::DailyTask_Click_Token);
  OnClick("Top/back", {this, &DailyTask::ClickBack});
  ShortenForNotch(Child("TaskView"));
}

void DailyTask::OnShow(bool shown) {
  if (shown) top_bar_.ShowAmounts();
}

void DailyTask::SetData(const AllTaskDatas& tasks, bool serverData, bool reDrawUI) {
  if (reDrawUI) SetViewUI(tasks);
  std::string month, day;
  ServerNowTime::Instance().GetToday(month, day);
  Child<Text>("Top/month")->SetText(month);
  Child<Text>("Top/day")->SetText(day);
  StartTimeDown(serverData ? std::optional(tasks.todayLeftTime) : std::nullopt);
  // A list that arrives while the screen is hidden has not been seen.
  if (IsShowing()) FindScreen<Navigation>()->SetTaskCompleteState(false);
}

// Heights add up from the top. Three daily and two lasting tasks take 3 * 278 = 834 and 556, so
// the background is 834 + 120 + 556 = 1510 high, the title sits at -50 - 834 = -884, and the
// lasting rows start at -129 - 834 - 120 = -1083.
void DailyTask::SetViewUI(const AllTaskDatas& tasks) {
  for (const Ref<TaskItem>& row : std::exchange(rows_, {})) row->Remove();
  const int daily_height = static_cast<int>(tasks.dailyTasks.size()) * kRowPitch;
  const int common_height = static_cast<int>(tasks.routineTasks.size()) * kRowPitch;
  Child("TaskBg")->SetHeight(static_cast<float>(daily_height + kHeaderHeight + common_height));
  AddRows(tasks.dailyTasks, START_POSY);
  Child("commontasktitle")->SetPosition(kHeaderPlace - Vec2(0, daily_height));
  AddRows(tasks.routineTasks, START_POSY - daily_height - kHeaderHeight);
  Child<ScrollView>("TaskView")->SetNormalizedPosition({0, 1});
}

void DailyTask::AddRows(const std::vector<TaskData>& tasks, int first_y) {
  for (int y = first_y; const TaskData& task : tasks) {
    const Ref<TaskItem> row = rows_.emplace_back(TaskItem::Take());
    row->SetData(task, Child("TaskBg"), {0, y});
    // Set for every row, as one from the pool may still have an earlier callback.
    row->CompleteCall = {this, &DailyTask::DoCompleteTask};
    y -= kRowPitch;
  }
}

void DailyTask::DoCompleteTask(Ref<Node> flyStart, const TaskData& task) {
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  // The callback has its own copy of the task and no owner, so the follow-up does not depend on
  // this screen or the row.
  TasksManager::Instance().Claim(task, {kNoOwner, [task] { OnClaimed(task); }});
  // Other units, such as tips, are claimed as well but get no flight and no count.
  if (task.income.unit != "token" && task.income.unit != "cash") return;

  const GameCurrencyType type = CurrencyOf(task.income.unit);
  const int before = player.GetGameCurrency(type);
  const int after = SaturatedSum(before, task.income.number);
  FlyGold::Stream(FlyTypeOf(type), flyStart, Child(type == GameCurrencyType::Gold ? "Top/goldFly" : "Top/diamondFly"));
  // The count starts at about the time the first coin lands, not the tenth.
  GameUtil::Delay(FlyGold::kFlySeconds, {this, [=, this] { top_bar_.CountUp(type, before, after); }});
}

void DailyTask::StartTimeDown(std::optional<std::int64_t> milliseconds) {
  int hours = 0, minutes = 0;
  float seconds = 0;
  if (milliseconds) {
    ServerNowTime::GetLeftTime(*milliseconds, hours, minutes, seconds);
  } else {
    ServerNowTime::Instance().GetLeftTime(hours, minutes, seconds);
  }
  // Two hours, five minutes and 30.4 seconds become 7530. The sum is made in 64 bits, and Saturate
  // brings it into the range of int.
  seconds_left_ = Saturate((std::int64_t{hours} * 60 + minutes) * 60 + static_cast<int>(seconds));
  seconds_over_ = 0;
  ShowTimeLeft();
}

void DailyTask::OnUpdate() {
  towards_next_second_ += Time::Delta();
  if (towards_next_second_ < 1) return;
  towards_next_second_ = 0;
  // The count goes on below zero. seconds_over_ rises only then, so the first request comes at -1
  // and the next one 3600 seconds later.
  seconds_left_ = Saturate(std::int64_t{seconds_left_} - 1);
  // The next day's list is asked for as the day runs out, and again each hour for as long as it has not come.
  if (seconds_left_ < 0 && seconds_over_++ % kSecondsAnHour == 0) {
    Looper::Log("today over!!!!!!!!!!!!!!!");
    TasksManager::Instance().GetServerNowTasks();
  }
  ShowTimeLeft();
}

void DailyTask::OnApplicationFocus(bool focused) {
  if (focused) StartTimeDown();
}

void DailyTask::ShowTimeLeft() {
  // Past the end of the day the clock stays at 00:00:00; 7530 seconds read 02:05:30.
  const int left = std::max(seconds_left_, 0);
  Child<Text>("Top/DayDown")->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void DailyTask::ClickBack() {
  HideScreen<DailyTask>();
  // During a game the navigation bar and the home screen are left alone.
  if (WordZone::GAMEING) return;
  FindScreen<Navigation>()->ChangeNavigation(Navigation::NavigationState::HOME);
  ShowScreen<Home>();
}

}  // namespace tumblo
