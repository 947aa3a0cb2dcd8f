/*
 * Runs the pick of one gift. SetGiftsReward and SetHasGetReward load the tiles and the level's
 * reward, ShowSelectUI covers the tiles, and a tap starts SelectGift. That routine adds the gift
 * to the totals, reports them through OnPicked, turns the tiles over and ends with OnClose. The
 * tiles are locked from the tap until ShowSelectUI opens the next pick.
 */
#include "wordgame/offers/double_select_gift.h"

#include "engine/graphics/text.h"
#include "engine/io/prefs.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "framework/core/saturate.h"
#include "online/events/log_event_manager.h"
#include "wordgame/player/game_currency.h"

namespace tumblo {
namespace {

constexpr char kHandShownKey[] = "DoubleTipSelect";
constexpr Vec2 flowerMiddle{65, -42};

// Tokens or cents of zero are left out, but with no tokens the cents are named even at zero, so
// the text is never empty.
std::string TotalText(int tokens, int cents) {
  const std::string dollars = PlayZone::KeepTwoNumber(cents);
  if (tokens <= 0) return fmt::format("{0} Diamonds", dollars);
  return cents > 0 ? fmt::format("{0} Tokens\n{1} Diamonds", tokens, dollars) : fmt::format("{0} Tokens", tokens);
}

}  // namespace

void DoubleGiftUI::SetGiftGolds(const MapAdditionalReward& reward) {
  additionalReward = reward;
  tile_->Child<Text>("giftgolds")->SetNumber(reward.number);
  tile_->Child<Text>("giftcashs")->SetText(PlayZone::KeepTwoNumber(reward.number));
}

void DoubleGiftUI::ShowSelect() const {
  SetSelectEnable(true);
  tile_->SetScale(1);
  SetCovered(true);
}

void DoubleGiftUI::SetSelectEnable(bool enabled) const { tile_->Get<Button>()->SetEnabled(enabled); }

// The unit chooses the face; a gift that is neither Gold nor Cash shows neither.
void DoubleGiftUI::SetCovered(bool covered) const {
  const GameCurrencyType rewardType = CurrencyOf(additionalReward.unit);
  tile_->Child("maskflower")->SetActive(covered);
  tile_->Child("rewardgold")->SetActive(!covered && rewardType == GameCurrencyType::Gold);
  tile_->Child("rewardcash")->SetActive(!covered && rewardType == GameCurrencyType::Cash);
  // Cleared only on covering, so that the mark stays on the chosen tile while it turns over.
  if (covered) tile_->Child("picked")->SetActive(false);
}

void DoubleGiftUI::ShowGift(Action call) const {
  // Narrows the tile to a tenth of its width, swaps the face while it is thinnest, then widens it
  // again. The callback holds a copy of this object, so it does not rely on the original when the
  // tween ends.
  Tween::Scale(tile_, {0.1f, 1}, 0.3f).OnComplete({tile_, [gift = *this, call] {
                                                     gift.SetCovered(false);
                                                     call();
                                                     Tween::Scale(gift.tile_, 1, 0.2f);
                                                   }});
}

void DoubleSelectGift::InitPrefab(Ref<Node> panel) {
  panel_ = panel;
  TipSelect = panel->Child("TipSelect");
  for (const Ref<Node>& tile : panel->Child("gifts")->Children()) gifts.emplace_back(tile);
  // Handlers are bound only after all tiles are in the vector: growing it later would move the
  // elements and leave these references dangling.
  for (const DoubleGiftUI& gift : gifts) {
    gift.Tile()->Get<Button>()->clicked.Add({this, [this, &gift] { StartRoutine(this, SelectGift(&gift)); }});
  }
}

void DoubleSelectGift::SetHasGetReward(int gold, int cash, std::string_view text) {
  // Replaces the totals of the previous offer; AddGift then builds on these, so this has to run
  // for each new offer.
  hasGetGold = gold;
  hasGetCash = cash;
  panel_->Child<Text>("maxtokens")->SetText(text);
}

void DoubleSelectGift::SetGiftsReward(const std::vector<MapAdditionalReward>& rewards) {
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    // With 3 rewards and 5 tiles the last 2 are hidden; rewards beyond the number of tiles are
    // dropped.
    gifts[i].Tile()->SetActive(i < rewards.size());
    if (i < rewards.size()) gifts[i].SetGiftGolds(rewards[i]);
  }
}

void DoubleSelectGift::ShowSelectUI() {
  ShowTotal(false);
  for (const DoubleGiftUI& gift : gifts) gift.ShowSelect();
  if (Prefs::GetInt(kHandShownKey) != 0) return;
  // Stored before the hand sets out, so it counts as shown even if its tour is cut short.
  Prefs::SetInt(kHandShownKey, 1);
  StartRoutine(this, ShowTipSelect());
}

Routine DoubleSelectGift::ShowTipSelect() {
  constexpr float kMoveSeconds = 1;
  constexpr float kRestSeconds = 2;
  // No tile can be tapped during the tour, which takes 3 seconds a visible tile: 9 seconds for
  // three.
  SetAllSelectEnable(false);
  TipSelect->SetParent(gifts.front().Tile());
  TipSelect->SetPosition(flowerMiddle);
  TipSelect->SetActive(true);
  for (const DoubleGiftUI& gift : gifts) {
    if (!gift.Tile()->IsActive()) continue;
    // Keeping the place on screen across the change of parent makes the hand glide from the last
    // tile instead of jumping.
    TipSelect->SetParent(gift.Tile(), Keep::PlaceOnScreen);
    Tween::Move(TipSelect, flowerMiddle, kMoveSeconds);
    co_await Seconds(kMoveSeconds + kRestSeconds);
  }
  TipSelect->SetActive(false);
  SetAllSelectEnable(true);
}

Routine DoubleSelectGift::SelectGift(const DoubleGiftUI* picked) {
  LogEventManager::Instance().UIActionEvent(LogEventType::DoubleVideo_GiftSelect_Click_Gift);
  // Comes ahead of the first wait, so that a second tap cannot add another gift.
  SetAllSelectEnable(false);
  picked->Tile()->Child("picked")->SetActive(true);
  // Has to precede OnPicked, which passes on the totals with the gift included.
  AddGift(picked->Reward());
  OnPicked(hasGetGold, hasGetCash);
  co_await Seconds(0.5f);
  picked->ShowGift({this, &DoubleSelectGift::SetEarnText});
  co_await Seconds(2.5f);
  for (const DoubleGiftUI& gift : gifts) {
    if (&gift != picked) gift.ShowGift();
  }
  // The waits add up to 0.5 + 2.5 + 2 = 5 seconds from the tap to OnClose.
  co_await Seconds(2);
  OnClose();
}

void DoubleSelectGift::SetAllSelectEnable(bool enabled) {
  for (const DoubleGiftUI& gift : gifts) gift.SetSelectEnable(enabled);
}

void DoubleSelectGift::AddGift(const MapAdditionalReward& gift) {
  const GameCurrencyType type = CurrencyOf(gift.unit);
  if (type == GameCurrencyType::Gold) hasGetGold = SaturatedSum(hasGetGold, gift.number);
  if (type == GameCurrencyType::Cash) hasGetCash = SaturatedSum(hasGetCash, gift.number);
}

void DoubleSelectGift::SetEarnText() {
  panel_->Child<Text>("howgifts")->SetText(TotalText(hasGetGold, hasGetCash));
  ShowTotal(true);
}

void DoubleSelectGift::ShowTotal(bool shown) {
  panel_->Child("selecttext")->SetActive(!shown);
  panel_->Child("showtext")->SetActive(shown);
}

}  // namespace tumblo
