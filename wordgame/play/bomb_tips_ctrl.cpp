/*
 * Grants the bomb on a normal level after too many wrong words in all, too many in a row, or too
 * long a stay, with the limits taken from the server's settings. InitMapLevel must come first, as
 * it resets the counts and sets the level that the saved list is searched for.
 */
#include "wordgame/play/bomb_tips_ctrl.h"

#include "engine/io/prefs.h"
#include "framework/text/split.h"

namespace tumblo {

void BombTipsCtrl::InitMapLevel(int level, GAMEType gameType) {
  NOW_Errors = NOW_ContinueErrors = 0;
  BOMBStayTimes = static_cast<float>(PlayZone::SERVER_Config.bombstaytime);
  thisLevel = std::to_string(level);
  // The other modes number their levels too, and must leave the list alone.
  counting_ = gameType == GAMEType::Normal;
  // RemovePrefs takes the level off the list and DoComplete puts it back, so the bomb is kept
  // until it is used.
  if (counting_ && RemovePrefs()) DoComplete(false);
}

void BombTipsCtrl::SetSelectState(bool error) {
  if (!error) {
    NOW_ContinueErrors = 0;
    return;
  }
  ++NOW_Errors;
  ++NOW_ContinueErrors;
  const AppConfig& config = PlayZone::SERVER_Config;
  // With limits of 10 and 3, the third wrong word in a row is enough, and so is the tenth in all.
  if (NOW_Errors >= config.bomballerrors || NOW_ContinueErrors >= config.bombcontinueerrors) DoComplete(true);
}

void BombTipsCtrl::StayTimeDown(float seconds) {
  BOMBStayTimes -= seconds;
  if (BOMBStayTimes <= 0) DoComplete(true);
}

void BombTipsCtrl::DoComplete(bool showTipUI) {
  // Lets one completion through per level, though the time stays below zero on later frames.
  if (!std::exchange(counting_, false)) return;
  Prefs::SetString(Prefs_BOMB, fmt::format("{}-{}", Prefs::GetString(Prefs_BOMB), thisLevel));
  CompleteBOMB(showTipUI);
}

bool BombTipsCtrl::RemovePrefs() const {
  const std::string bombLevels = Prefs::GetString(Prefs_BOMB);
  std::string others;
  bool listed = false;
  // "-12-15" starts with an empty piece, which is skipped; removing 12 leaves "-15". Whole pieces
  // are compared, so 1 does not match 12.
  for (const std::string_view level : Split(bombLevels, '-')) {
    if (level == thisLevel) {
      listed = true;
    } else if (!level.empty()) {
      others += fmt::format("-{}", level);
    }
  }
  if (listed) Prefs::SetString(Prefs_BOMB, others);
  return listed;
}

}  // namespace tumblo
