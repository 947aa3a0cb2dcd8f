#include "wordgame/challenge/challenge_mode.h"

#include "online/events/log_event_manager.h"
#include "wordgame/challenge/d_challenge_manager.h"
#include "wordgame/challenge/daily_challenge.h"
#include "wordgame/offers/double_manager.h"
#include "wordgame/play/main_game.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/currency_tip.h"

namespace tumblo {

void ChallengeMode::Start(const OneDailyChallengeData& day) {
  dailyChallengeData = day;
  firstPass = false;
  screen_.InitMap(*day.question, *this);
}

void ChallengeMode::OnStart() {
  mGameChallenge.SetServerData(dailyChallengeData.question->level, dailyChallengeData.starValues);
}

bool ChallengeMode::PassHasReward() const { return dailyChallengeData.star == DChallengeManager::kNotCompleted; }

void ChallengeMode::OnWin() {
  CheckRewardAndDouble(screen_.Play(), PassHasReward(), {this, &ChallengeMode::ShowChallengeWin});
}

void ChallengeMode::ShowChallengeWin(Winnings won) {
  const int star = mGameChallenge.GetGameStar();
  firstPass = PassHasReward();
  if (firstPass) {
    PlayerInfoManager::Instance().RewardReport(dailyChallengeData.question->reward, won.addGold, won.addCash);
  }
  if (star > dailyChallengeData.star) ReportChallengeStar(star);
  // A gift picked after a video is still being turned, and the pop-up follows it.
  DoubleManager::AfterOverGameOffer(0, {this, [this, won] {
                                          won.addGold > 0 || won.addCash > 0 ? ShowReward(won)
                                                                             : screen_.DelayExitUI(1, OverState::Won);
                                        }});
  LogEventManager::Instance().AddPassChallenge(dailyChallengeData.today, star);
  // The server keeps a day's best, and so the calendar does too.
  dailyChallengeData.star = std::max(dailyChallengeData.star, star);
}

void ChallengeMode::ShowReward(Winnings won) {
  const Ref<CurrencyTip> tip = CurrencyTip::GetInstance();
  if (won.addGold > 0 && won.addCash > 0) {
    tip->SetBothReward(won.addGold, won.addCash, false);
  } else if (won.addGold > 0) {
    tip->SetSingleReward(false, won.addGold, GameCurrencyType::Gold, false);
  } else {
    tip->SetSingleReward(false, won.addCash, GameCurrencyType::Cash, false);
  }
  tip->SetOKCall({this, [this] { screen_.DelayExitUI(0.5f, OverState::Won); }});
}

void ChallengeMode::ReportChallengeStar(int star) {
  // Kept, in order with the claims before it and with those of the month's gifts that it may open, so that a failure
  // or a kill loses no stars. The server keeps a day's best, so one sent again changes nothing.
  const ReportChallengeStarBody body{.today = dailyChallengeData.today, .star = star};
  PlayerInfoManager::Kept().Send(Request<>(DChallengeManager::kReportPath, body));
}

void ChallengeMode::OnExit() {
  DChallengeManager::Instance().RefreshData(dailyChallengeData, firstPass);
  ShowScreen<DailyChallenge>();
}

void ChallengeMode::OnClear(OverState state) {
  mGameChallenge.SetVisible(false);
  if (state == OverState::Won) MGameChallenge::WinClearSave();
}

}  // namespace tumblo
