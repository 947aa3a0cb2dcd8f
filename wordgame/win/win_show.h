// The screen after a won level: it plays the reward, shows the way through the pack, and leads to the next level.
#pragma once

#include <optional>

#include "engine/graphics/image.h"
#include "engine/motion/animation.h"
#include "engine/motion/routine.h"
#include "engine/ui/button.h"
#include "framework/core/saturate.h"
#include "framework/screens/ui_service.h"
#include "protocol/levels.h"
#include "wordgame/common/top_bar.h"
#include "wordgame/rewards/fly_gold.h"

namespace tumblo {

class WinShow : public UIService::UI {
 public:
  // Set once the rating prompt has opened by itself.
  static constexpr char kRatingShownKey[] = "AutoOutRote";

  // The reward of the pack that a first pass of the level enters, when that pass completes its pack with tokens:
  // the pack pays as it is entered. None for any other win.
  static std::optional<MapReward> PackEnteredBy(int level, int addGold);

  // The amounts from before the win, and what it earned. A level that was passed before earns nothing. `pack` is what
  // the win also claimed for the pack that it enters, which the screen shows once the level's reward has counted up.
  void SetData(const MapConfig& mapConfig, int oldGold, int addGold, int oldCash, int addCash,
               std::optional<GameGoldState> pack = {});
  void OnInterstitialShowCall(const std::string& placementId);

 private:
  void OnCreate() override;
  void SetIntelligence(int points) { bestscore->SetNumber(points); }
  void ShowPack(const SingleTheme& pack, int done);
  void PlayReward(GameCurrencyType type, int old, int gain, Action all_sent, Action counted, bool more_follows);
  Routine DoThemePassAnimation(int level);
  void ThemeChangeOver(int level);
  void SetNextEnabled(bool enabled);
  void ShowFBBanner();

  // The server may name a level at the very top.
  int NextLevel() const { return SaturatedSum(gamePlayLevel, 1); }
  void DoNextLevelClick();
  void GoGame();
  void ClickBackHome();

  TopBar top_bar_;
  Ref<Text> bestscore;
  Ref<Image> process;
  Ref<Animation> passThemeAni;
  Ref<Button> nextLevelBtn;

  int gamePlayLevel = 0;
  // The pack's reward, and the amount that its count starts from: what the level's count ends on.
  GameGoldState pack_reward_;
  int pack_counted_from_ = 0;
  int Pass_Now = 0;
  int SHOW_PASS = 0;  // the win from which the rating prompt may open
};

}  // namespace tumblo
