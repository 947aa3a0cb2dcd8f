/*
 * Takes the game from launch to the home screen, and provides its message boxes. OnLaunch
 * registers the listeners and loads the bonus words, ApplyStartData copies the server's start data
 * into WordZone, and Enter, called as the scene of WordGameEntry starts, passes the player's part
 * on and opens the home screen. ApplyStartData has to run before Enter, which reads start_data_
 * and the passed level. The message boxes share one Tip, so a forced update prompt is kept and put
 * back after a question has taken its place.
 */
#include "wordgame/word_game.h"

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/android/android_toast.h"
#include "framework/text/split.h"
#include "online/events/log_event_manager.h"
#include "platform/browser.h"
#include "wordgame/check_in/check_in.h"
#include "wordgame/common/routes.h"
#include "wordgame/common/tip.h"
#include "wordgame/home/home.h"
#include "wordgame/offers/watch_ad_golds.h"
#include "wordgame/play/normal_mode.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/player/user_worth_manager.h"
#include "wordgame/redeem/redemption.h"
#include "wordgame/tasks/tasks_manager.h"
#include "wordgame/versus/versus_mode.h"
#include "wordgame/win/win_show.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

constexpr float kVideoReloadSeconds = 20;

// Opens the game as its scene starts, and keeps its two timers.
class WordGameEntry : public Component {
  void OnStart() override {
    WordGame::Current().Enter();
    // The first load comes at once, and then one every 20 seconds.
    InvokeRepeating("LoadAds", 0, kVideoReloadSeconds, &PlayZone::DoAdsLoad);
    // The configured value is used as seconds, both for the first wait and for the interval. Zero
    // or less leaves this timer off.
    if (const auto seconds = static_cast<float>(PlayZone::SERVER_Config.userWorthCheckMillionSeconds); seconds > 0) {
      InvokeRepeating("GetUserWorth", seconds, seconds, &UserWorthManager::GetUserWorth);
    }
  }
};

std::vector<std::string> ReadBonusWords() {
  const std::string file = Files::ReadAsset("Words/bonus_words.txt").value();
  std::vector<std::string> words;
  for (const std::string_view line : Split(file, '\n')) {
    // Blank lines are dropped, such as the empty piece after a final line break. The words are
    // copied because the views point into file, which ends with this function.
    if (!line.empty()) words.emplace_back(line);
  }
  return words;
}

}  // namespace

TEMPLATE_COMPONENT(WordGameEntry);

void WordGame::OnLaunch() {
  OnlineGame::OnLaunch();
  LogEventManager::Instance().InitEvent();
  // The listeners are in place from launch on, so they are ready when Enter starts the requests
  // kept from an earlier run.
  PlayerInfoManager::Instance().ListenToClaims();
  NormalMode::ListenToReports();
  WatchAdGolds::ListenToTickets();
  CheckIn::ListenToAnswers();
  VersusMode::ListenToReports();
  WordZone::WordsDictionary = ReadBonusWords();
  LoadRedeemOffers();
}

void WordGame::OnNetworkFound() { LogEventManager::Instance().AddOpenAppEvent(); }

void WordGame::BeginLoading() {
  loading_bar_ = Scene::Child<LoadingBar>("Loading");
  loading_bar_->StartProcess("WordGame");
}

void WordGame::SetLoadingTarget(float target) {
  // Does nothing as long as BeginLoading has not found the bar.
  if (loading_bar_) loading_bar_->SetTargetProcess(target);
}

void WordGame::ApplyStartData(const BaseData& data) {
  start_data_ = data;
  WordZone::wholeTheme = data.categories.OrDefault();
  // A player without level records starts from 0. NormalMode::PassedLevel then has its say, and
  // the clamp keeps the outcome between 0 and the highest level.
  const int passed = data.glevels.empty() ? 0 : data.glevels.front().userLevel;
  WordZone::PassLevel = std::clamp(NormalMode::PassedLevel(passed), 0, WordZone::kHighestLevel);
  WordZone::AdFreeTokenWorth = data.adTokenWorth;
  // Needs both the server's consent and a device on which WinShow has not yet stored that the
  // prompt was opened.
  WordZone::ShowAppScore = data.showFiveStars && Prefs::GetInt(WinShow::kRatingShownKey) == 0;
  // The range to load follows from PassLevel, so this has to come after it is set.
  WordZone::LoadLevelConfig(WordZone::GetLevelLoadStartAndEnd(WordZone::PassLevel));
  FetchRedeemOffers();
  LogEventManager::Instance().AddLoginEvent();
}

void WordGame::Enter() {
  PlayerInfoManager::Instance().InitInfo(*start_data_.userBaseInfo);
  PlayerInfoManager::Instance().InitLevel(WordZone::PassLevel);
  // What an earlier run left unanswered, now that there is a token and a player to take the answers.
  PlayerInfoManager::Kept().Start();
  // The home screen offers the check-in as it shows.
  CheckIn::TakeState(start_data_.checkInData);
  // Home has to be open before the lines below, which use the result of FindScreen without a
  // check.
  ReturnHome();
  FindScreen<Home>()->InitLoginData();
  FindScreen<Home>()->RegistRefreshPlayerInfo();
  // Logs the level that is next to play: with 12 passed, it is 13.
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowHome, WordZone::PassLevel + 1);
  TasksManager::Instance().GetServerNowTasks();
}

void WordGame::ShowUpdatePrompt(std::string_view message, std::string_view link, bool can_close) {
  // The link is copied into the action, because the view may no longer be valid when the player
  // presses the button.
  const Action update{kNoOwner, [link = std::string(link)] { Browser::Open(link); }};
  const Action show{kNoOwner,
                    [=, text = std::string(message)] { Tip::getInstance()->SetUpTip(text, can_close, update); }};
  // Kept just for prompts that cannot be closed; one that can be closed is not brought back by
  // Ask.
  if (!can_close) show_forced_update_ = show;
  show();
}

void WordGame::Ask(std::string_view message, std::string_view /*title*/, Callback<bool> answer) {
  const auto answered = [answer, restore = show_forced_update_](bool yes) {
    // The update prompt returns before the answer is handled, so a further question opened by the
    // answer is not overwritten by it. The prompt is the one that was kept when the question was
    // asked.
    restore();
    answer(yes);
  };
  Tip::getInstance()->SetMsg(message, {kNoOwner, answered}, false);
}

void WordGame::ShowToast(std::string_view text) { AndroidToast::ToastShow(text); }

void WordGame::ShowTip(std::string_view message, std::string_view /*title*/) {
  Tip::getInstance()->SetMsg(message, {}, true);
}

void WordGame::ShowServerMessage(const GameMessage& message) {
  Ask(message.body, message.title, {kNoOwner, [url = message.url](bool yes) {
                                      // Opens the browser on a yes, and just closes the question
                                      // when the message carries no link.
                                      if (yes && !url.IsEmpty()) Browser::Open(url);
                                    }});
}

}  // namespace tumblo
