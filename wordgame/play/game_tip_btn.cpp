/*
 * Keeps one button's use count in the preferences and draws it as a ring and a set of icons. A
 * click moves the count on and then fires ClickThis; a listener whose hint comes to nothing calls
 * CancelClick with the same flag to put the count back.
 */
#include "wordgame/play/game_tip_btn.h"

#include <algorithm>
#include <array>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/prefs.h"
#include "engine/ui/button.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {
namespace {

// How much of the ring is lit, by the count.
constexpr std::array useTipLight{0.f, 0.35f, 0.65f, 1.f};

}  // namespace

void GameTipBtn::Init(Ref<Node> button, std::string key) {
  _this = button;
  playerPrefs = std::move(key);
  button->Get<Button>()->clicked.Add({this, &GameTipBtn::ClickThisBtn});
  SetUseCount(Prefs::GetInt(playerPrefs));
}

void GameTipBtn::SetTipCost(int cost, std::string_view unit) {
  const bool in_cash = CurrencyOf(unit) == GameCurrencyType::Cash;
  _this->Child<Text>("tipcost")->SetText(in_cash ? AmountText(GameCurrencyType::Cash, cost) : std::to_string(cost));
  _this->Child("costshow/token")->SetActive(!in_cash);
  _this->Child("costshow/cash")->SetActive(in_cash);
}

void GameTipBtn::ClickThisBtn() {
  if (!CanClick) return;
  // Counts of 0, 1 and 2 are paid clicks that lead to 3; the click made at 3 is free and starts
  // again at 0.
  const bool free = useCount == FREECount;
  SetUseCount(free ? 0 : useCount + 1);
  ClickThis(free);
}

void GameTipBtn::CancelClick(bool free) { SetUseCount(free ? FREECount : useCount - 1); }

void GameTipBtn::SetUseCount(int count) {
  // The clamp also covers a stored number out of range, which would otherwise index past the four
  // entries of useTipLight.
  useCount = std::clamp(count, 0, FREECount);
  Prefs::SetInt(playerPrefs, useCount);
  _this->Child<Image>("lightfree")->SetFillAmount(useTipLight[useCount]);
  SetIconLight(useCount == FREECount);
}

void GameTipBtn::SetIconLight(bool show) {
  for (const char* name : {"costshow", "defult"}) _this->Child(name)->SetActive(!show);
  for (const char* name : {"freeshow", "light", "star"}) _this->Child(name)->SetActive(show);
}

}  // namespace tumblo
