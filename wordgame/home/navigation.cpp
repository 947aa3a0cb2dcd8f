/*
 * Drives the tab bar from one table, whose rows tie a tab to its screen, its button, its two looks
 * and its events. A tap runs ChangeNavigation, which opens the new tab's screen, hides the others,
 * sends the events and redraws the tabs. The state changes last, and a tab that cannot be opened
 * leaves the bar and the current screen as they were.
 */
#include "wordgame/home/navigation.h"

#include <array>

#include "framework/core/looper.h"
#include "framework/core/saturate.h"
#include "online/events/log_event_manager.h"
#include "wordgame/home/home.h"
#include "wordgame/packs/theme.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/profile/profile.h"
#include "wordgame/tasks/daily_task.h"
#include "wordgame/tasks/tasks_manager.h"

namespace tumblo {
namespace {

using State = Navigation::NavigationState;

struct Tab {
  State state;
  const char* name;
  const char* screen;
  const char* button;
  const char* look;   // while it is current
  const char* cover;  // while another tab is
  const char* tap_event;
  const char* show_event;
};

using Event = LogEventType;
// Rows stand in the order of NavigationState, because TabOf uses the state's value as the index:
// TASK is 2 and finds the third row.
constexpr std::array<Tab, 4> kTabs = {{
    {State::HOME, "HOME", "Home", "homeOn", "homeLook", "homeOff", Event::Navigation_Click_TabHome, Event::ShowHome},
    {State::LEVEL, "LEVEL", "Theme", "levelOn", "levelLook", "levelOff", Event::Navigation_Click_TabLevel,
     Event::ShowTheme},
    {State::TASK, "TASK", "DailyTask", "taskOn", "taskLook", "taskOff", Event::Navigation_Click_TabTask,
     Event::ShowDailyTask},
    {State::PROFILE, "PROFILE", "Profile", "profileOn", "profileLook", "profileOff", Event::Navigation_Click_TabProfile,
     Event::ShowProfile},
}};

const Tab& TabOf(State state) { return kTabs[static_cast<std::size_t>(state)]; }

}  // namespace

void Navigation::OnCreate() {
  layer = Layer::ChessPopLayer;
  // kTabs has static storage, so the reference that a handler keeps to its row stays valid after
  // the loop.
  for (const Tab& tab : kTabs) OnClick(tab.button, {this, [this, &tab] { ChangeNavigation(tab.state); }});
  CheckOff(navigationState);
  // With the profile tab gone, the other three are spread evenly, 360 apart around the centre.
  if (PlayZone::IsIosStoreCheck) {
    Child("Buttom/Profile")->SetActive(false);
    Child("Buttom/Home")->SetPosition({-360, 0});
    Child("Buttom/Level")->SetPosition({0, 0});
    Child("Buttom/Task")->SetPosition({360, 0});
  }
}

void Navigation::ChangeNavigation(NavigationState state) {
  const Tab& tab = TabOf(state);
  Looper::Log("Now State -->{} To State -->{}", TabOf(navigationState).name, tab.name);
  // OpenTab runs before anything is hidden, so that a refusal keeps the old screen in view.
  if (state == navigationState || !OpenTab(state)) return;
  for (const Tab& other : kTabs) {
    if (other.state != state) UIService::Instance().HideUI<Screen>(other.screen);
  }

  LogEventManager& events = LogEventManager::Instance();
  events.UIActionEvent(tab.tap_event);
  // The home event also carries the stored level plus one: with 41 stored it sends 42.
  if (state == State::HOME) {
    events.UIShowEvent(tab.show_event,
                       SaturatedSum(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Level), 1));
  } else {
    events.UIShowEvent(tab.show_event);
  }
  CheckOff(state);
  navigationState = state;
}

bool Navigation::OpenTab(NavigationState state) {
  switch (state) {
    case State::HOME:
      ShowScreen<Home>();
      return true;
    case State::LEVEL:
      ShowScreen<Theme>()->SetData(Theme::From::TabBar);
      return true;
    case State::TASK:
      return OpenTasks();
    case State::PROFILE:
      ShowScreen<Profile>();
      return true;
  }
  return false;
}

bool Navigation::OpenTasks() {
  TasksManager& tasks = TasksManager::Instance();
  tasks.GetServerNowTasks();
  if (!tasks.GetAllTasks()) return false;
  // The last argument is true at the first opening only: the exchange passes the flag on and
  // clears it in one step. A refusal returns earlier and does not use it up.
  ShowScreen<DailyTask>()->SetData(*tasks.GetAllTasks(), false, std::exchange(FirstGoTaskUI, false));
  return true;
}

void Navigation::CheckOff(NavigationState state) {
  for (const Tab& tab : kTabs) {
    Child(tab.look)->SetActive(tab.state == state);
    Child(tab.cover)->SetActive(tab.state != state);
  }
}

}  // namespace tumblo
