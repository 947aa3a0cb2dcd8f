#include "wordgame/play/normal_mode.h"

#include "engine/core/random.h"
#include "framework/timing/game_util.h"
#include "online/events/log_event_manager.h"
#include "online/events/log_event_type.h"
#include "online/http/request.h"
#include "wordgame/common/routes.h"
#include "wordgame/offers/double_manager.h"
#include "wordgame/packs/theme.h"
#include "wordgame/play/main_game.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/tasks/tasks_manager.h"
#include "wordgame/win/win_show.h"

namespace tumblo {
namespace {

constexpr float kPrefetchDelay = 3;

void SetPassLevel(int level) {
  WordZone::PassLevel = std::clamp(level, 0, WordZone::kHighestLevel);
  PlayerInfoManager::Instance().SetGameCurrency(GameCurrencyType::Level, WordZone::PassLevel);
}

constexpr char kLevelReport[] = "/level/report";

// Also the answer to a report that an earlier run kept.
void OnLevelReported(const Outcome<LevelReportBackData>& outcome) {
  if (!outcome.Ok()) return;
  if (!outcome.data.glevels.empty()) SetPassLevel(NormalMode::PassedLevel(outcome.data.glevels.front().userLevel));
  TasksManager::Instance().RefreshData(TaskTypes::level, 1);
}

}  // namespace

void NormalMode::ListenToReports() {
  PlayerInfoManager::Kept().OnAnswer<LevelReportBackData>(kLevelReport, &OnLevelReported);
}

int NormalMode::PassedLevel(int server_level) {
  int passed = server_level;
  for (const LevelReportBody& report : PlayerInfoManager::Kept().Waiting<LevelReportBody>(kLevelReport)) {
    passed = std::max(passed, report.level);
  }
  return passed;
}

int NormalMode::Level() const { return screen_.Play().mapConfig.level; }

void NormalMode::OnStart() {
  if (WordZone::MapConfigs.contains(Level() + WordZone::MinMapLoad + 1)) return;
  GameUtil::Delay(kPrefetchDelay, {this, &NormalMode::GameLevelLoad});
}

void NormalMode::GameLevelLoad() { WordZone::LoadLevelConfig(WordZone::GetLevelLoadStartAndEnd(Level())); }

void NormalMode::OnWin() {
  Theme::FollowWin(Level());
  CheckRewardAndDouble(screen_.Play(), PassHasReward(), {this, &NormalMode::ShowWinWinShow});
}

void NormalMode::OnExit() { ReturnHome(); }

void NormalMode::ShowWinWinShow(Winnings won) {
  const bool first = PassHasReward();
  std::optional<MapReward> pack;
  if (first) {
    oldGold = PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold);
    oldCash = PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Cash);
    LevelWinReport();
    levelRewardReoprt(won);
    // Claimed with the level's own, after it, rather than once the level-complete screen comes to it: a game closed
    // on that screen would lose it.
    pack = WinShow::PackEnteredBy(Level(), won.addGold);
    if (pack) PlayerInfoManager::Instance().RewardReport(*pack);
  }
  LogEventManager::Instance().AddPassLevelEvent(Level(), first);
  const auto hand_over = [=, this] {
    LogEventManager::Instance().UIShowEvent(LogEventType::ShowGameWin, Level());
    ShowScreen<WinShow>()->SetData(screen_.Play().mapConfig, oldGold, won.addGold, oldCash, won.addCash,
                                   pack ? std::optional(pack->income) : std::nullopt);
    screen_.Close(OverState::Won);
  };
  // A gift picked after a video is still being turned, and the level's end follows it.
  DoubleManager::AfterOverGameOffer(1, {this, hand_over});
}

void NormalMode::LevelWinReport() {
  SetPassLevel(Level());
  const LevelReportBody body{.type = screen_.Play().mapConfig.type, .level = Level()};
  // Kept with the claim that follows, so that neither the win nor its reward is lost to a failure or a kill.
  PlayerInfoManager::Kept().Send(Request<LevelReportBackData>(kLevelReport, body));
}

void NormalMode::levelRewardReoprt(Winnings won) {
  const MapReward& reward = screen_.Play().mapConfig.reward;
  if (reward.income.number == 0 && reward.cost.number == 0) return;
  const int points = IntelligencePoints(screen_.Play(), PlayZone::SERVER_Config.baseIntelligence, Random::Range(0, 3));
  PlayerInfoManager::Instance().SetGameCurrency(GameCurrencyType::Intelligence, points, true);
  PlayerInfoManager::Instance().RewardReport(reward, won.addGold, won.addCash, points);
}

}  // namespace tumblo
