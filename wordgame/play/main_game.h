// The play screen: the board, the wheel and the buttons around them, for one level at a time in any mode.
#pragma once

#include <string>

#include "framework/screens/ui_service.h"
#include "wordgame/board/map_manager.h"
#include "wordgame/challenge/challenge_mode.h"
#include "wordgame/meaning/extra_words.h"
#include "wordgame/offers/game_first_ads.h"
#include "wordgame/play/bomb_tips_ctrl.h"
#include "wordgame/play/game_hints.h"
#include "wordgame/play/game_super_tip.h"
#include "wordgame/play/normal_mode.h"
#include "wordgame/versus/versus_mode.h"
#include "wordgame/wheel/word_manager.h"

namespace tumblo {

class MainGame : public UIService::UI {
 public:
  // Set once the video button has explained itself.
  static constexpr char kFirstVideoKey[] = "FIRSTSEEAD";

  // Starts a normal level, in place of whatever was in play.
  void InitMap(const MapConfig& mapConfig) { InitMap(mapConfig, normal_mode_); }
  void InitMap(const OneDailyChallengeData& day) { challenge_mode_.Start(day); }
  void InitVSMap(const MapConfig& mapConfig, const AgainstUserInfo& mePlayer, const AgainstUserInfo& vsPlayer) {
    versus_mode_.Start(mapConfig, mePlayer, vsPlayer);
  }
  void InitMap(const MapConfig& mapConfig, PlayMode& mode);

  // --- For the modes

  const LevelPlay& Play() const { return play_; }
  // The level is over: nothing on the screen takes a move any more.
  void StopPlay();
  // Goes back to the mode's own screen.
  void DelayExitUI(float delayTime, OverState exitType);
  // Hides the screen and clears the level away.
  void Close(OverState clearState);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationFocus(bool focused) override { mode_->OnFocus(focused); }
  void BindBoardAndWheel();
  void BindButtons();
  void BindBooster();

  Routine Deal();
  void TopUpVideos();
  void RefreshControls();
  void GameWin();
  void GoHome();
  void Clear(OverState clearState);
  void ReportLevelInfo(bool pass);

  void CheckAnswerResult(const std::string& word, bool isAnswer);
  void OnAnswer(const std::string& word);
  void OnBonusWord(const std::string& word);
  void ShowExtraWordsCount();
  void DoExtraWordFlyAnimation();
  void OnTigerFILL();
  void OnTigerAnimationing(bool over);

  void CompleteBOMBTip(bool showTipUI);
  void DoBombTip();

  void CheckHASAds(bool has);
  void ClickVideo();
  void SeeAdsVideo();
  void AdsShowSuccess();
  void SetTipToGetFreeGold();
  void AdsStart();
  void AdsEnd();
  void CountVideo();

  void SetGold(int gold) { golds->SetNumber(gold); }
  void ClickGold();
  void ClickDiamond();
  void OpenSetting();
  void OpenTheme();
  void ReSortSelect();
  void OpenExtraWord();

  LevelPlay play_;
  NormalMode normal_mode_{*this};
  ChallengeMode challenge_mode_{*this};
  VersusMode versus_mode_{*this};
  Ref<PlayMode> mode_ = normal_mode_;

  MapManager mapManager;
  WordManager wordManager;
  GameHints hints_{mapManager, play_};
  BombTipsCtrl BOMBTipsCtrl;
  GameSuperTip gameSuperTip;
  ExtraWords extraWordView;
  GameFirstAds gameFirstAds;
  Ref<Text> golds;
  Ref<Node> bombtip;

  Ref<RunningRoutine> dealing_;
  bool dealt_ = false;
  bool IsOver = false;
  bool tiger_flying_ = false;
  bool FirstGame = true;
  // The video button was pressed, and has not paid yet.
  bool AdsHASReward = false;
};

}  // namespace tumblo
