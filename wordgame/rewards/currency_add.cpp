/*
 * Shows a gain as a pooled label that floats under an amount. Take gets one, Init places and fills
 * it, and the end of its animation sends it back, so a caller need not keep or release it.
 */
#include "wordgame/rewards/currency_add.h"

#include "engine/motion/animation.h"
#include "framework/resources/pool_manager.h"

namespace tumblo {
namespace {

constexpr Vec2 posion{0, -85};

}  // namespace

Ref<CurrencyAdd> CurrencyAdd::Take() {
  PoolManager::Instance().Define<CurrencyAdd>(ItemStyle::CurrencyAdd);
  return PoolManager::Instance().GetPrefab<CurrencyAdd>(ItemStyle::CurrencyAdd, "CurrencyAdd");
}

void CurrencyAdd::OnCreate(Ref<Node> instance) {
  diamond = instance->Child<Text>("diamond");
  gold = instance->Child<Text>("gold");
  for (const Ref<Animation>& animation : instance->GetAll<Animation>()) {
    // Subscribed here and not in Init, which runs again at each reuse and would add the handler
    // once more.
    animation->completed.Add({this, &CurrencyAdd::Remove});
  }
}

void CurrencyAdd::Init(Ref<Node> parent, GameCurrencyType currencyType, int value) {
  // A reused label still has its last parent, so the scale and the position are set again after
  // the move.
  mPrefab->SetParent(parent);
  mPrefab->SetScale(1);
  mPrefab->SetPosition(posion);
  const bool cash = currencyType == GameCurrencyType::Cash;
  diamond->Object().SetActive(cash);
  gold->Object().SetActive(!cash);
  const Ref<Text> label = cash ? diamond : gold;
  label->SetText(GainText(cash ? GameCurrencyType::Cash : GameCurrencyType::Gold, value));
  // Started from the beginning, as a reused label has already played it to the end.
  label->Object().Get<Animation>()->Restart();
}

void CurrencyAdd::Remove() { PoolManager::Instance().RecoveryPrefab(ItemStyle::CurrencyAdd, this); }

}  // namespace tumblo
