/*
 * Keeps a tiger count for one level and turns it into stars, a bar and a saved string.
 * SetServerData sets the thresholds first, because the count is clamped to the last of them, and
 * then passes the resumed count through SetTigerCount. Other changes take that same path, so
 * clamping, saving and drawing stay together.
 */
#include "wordgame/challenge/m_game_challenge.h"

#include <fmt/format.h>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/prefs.h"
#include "framework/core/saturate.h"
#include "framework/text/split.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

// Holds "<level>:<tigers>".
constexpr char PrefsName_TIGERS[] = "ReproduceTigersValue";
constexpr char SplitReproduce = ':';
// The bar's fill with no tiger, and at each threshold.
constexpr std::array processFill{0.f, 0.2f, 0.6f, 1.f};
constexpr float kNoteSeconds = 3;

}  // namespace

void MGameChallenge::SetServerData(int level, const std::vector<int>& starValues) {
  mapLevel = level;
  for (int i = 0; i < STARS; ++i) {
    // The thresholds rise, whatever was sent.
    tigerStar[i] =
        std::max(i < std::ssize(starValues) ? starValues[i] : 0, i == 0 ? 1 : SaturatedSum(tigerStar[i - 1], 1));
    _this->Child<Text>(fmt::format("target{}", i + 1))->SetNumber(tigerStar[i]);
  }
  _this->Child("goovertip")->SetActive(false);
  SetVisible(true);

  const std::string saved = Prefs::GetString(PrefsName_TIGERS);
  const std::vector<std::string_view> pieces = Split(saved, SplitReproduce);
  const bool resumed = pieces.size() >= 2 && LeadingNumber(pieces[0]) == mapLevel;
  // Zeroed because SetTigerCount adds to it. The true for isWin keeps the note hidden when the
  // resumed count is already full.
  nowTiger = 0;
  SetTigerCount(resumed ? LeadingNumber(pieces[1]) : 0, true);
}

bool MGameChallenge::SetTigerCount(int changeNumber, bool isWin) {
  const int allTiger = tigerStar.back();
  // A count beyond the last threshold earns nothing more, and a damaged store may hold any number.
  nowTiger = std::clamp(SaturatedSum(nowTiger, changeNumber), 0, allTiger);
  Prefs::SetString(PrefsName_TIGERS, fmt::format("{0}:{1}", mapLevel, nowTiger));
  PrecessChange();
  _this->Child<Text>("tigercount")->SetText(fmt::format("{0}/{1}", nowTiger, allTiger));
  if (changeNumber != 0 && nowTiger == allTiger && !isWin) {
    const Ref<Node> goovertip = _this->Child("goovertip");
    goovertip->SetActive(true);
    GameUtil::Delay(kNoteSeconds, {goovertip, [goovertip] { goovertip->SetActive(false); }});
  }
  return WantsTiger();
}

void MGameChallenge::WinClearSave() { Prefs::SetString(PrefsName_TIGERS, ""); }

int MGameChallenge::StarsReached() const {
  // Reaching a threshold counts: with 5, 10 and 20 and a count of 10, the first one above is at
  // index 2, so two stars.
  return static_cast<int>(std::ranges::upper_bound(tigerStar, nowTiger) - tigerStar.begin());
}

void MGameChallenge::PrecessChange() {
  const int stars = StarsReached();
  float fill = processFill[stars];
  // With all the stars reached there is no next threshold to read, and the fill stays at 1.
  if (stars < STARS) {
    const int from = stars == 0 ? 0 : tigerStar[stars - 1];
    // With thresholds 5, 10 and 20, a count of 7 has one star: share is (7 - 5) / (10 - 5) = 0.4,
    // and the fill is 0.4 of the way from 0.2 to 0.6, which is 0.36.
    const float share = static_cast<float>(nowTiger - from) / static_cast<float>(tigerStar[stars] - from);
    fill = Lerp(fill, processFill[stars + 1], share);
  }
  _this->Child<Image>("precess")->SetFillAmount(fill);
  SetStars(stars);
}

void MGameChallenge::SetStars(int starNumber) {
  for (int i = 1; i <= STARS; ++i) _this->Child(fmt::format("star{}", i))->SetActive(i <= starNumber);
}

}  // namespace tumblo
