/*
 * Connects a screen's cash and token buttons to the player's balances. Bind looks up the two texts
 * and hooks up the taps, and it has to run before anything else, because the other methods write
 * through the references it stores. From then on a screen either writes the balances once with
 * ShowAmounts or keeps them current with FollowAmounts, which has PlayerInfoManager call SetCash
 * and SetGold.
 */
#include "wordgame/common/top_bar.h"

#include "engine/ui/button.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/notch.h"
#include "wordgame/offers/watch_ad_golds.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/redeem/dimand_cash.h"
#include "wordgame/rewards/add_text_number.h"

namespace tumblo {

void TopBar::Bind(Ref<Node> top, const char* cash_event, const char* token_event, Action click_cash) {
  if (!click_cash) click_cash = [] { DimandCash::ShowDimandCash(); };
  diamonds = top->Child<Text>("Diamond/diamonds");
  golds = top->Child<Text>("Gold/golds");
  top->OnClick("Diamond", {this, [cash_event, click_cash] {
                             LogEventManager::Instance().UIActionEvent(cash_event);
                             click_cash();
                           }});
  top->OnClick("Gold", {this, [this, token_event] {
                          LogEventManager::Instance().UIActionEvent(token_event);
                          WatchAdGolds::ShowExchange(golds);
                        }});
  // While the store check flag is set the cash button is disabled; the token button is not
  // affected.
  top->Child<Button>("Diamond")->SetEnabled(!PlayZone::IsIosStoreCheck);
  MoveBelowNotch(top);
}

void TopBar::SetGold(int tokens) { golds->SetNumber(tokens); }

void TopBar::SetCash(int cents) { diamonds->SetText(PlayZone::KeepTwoNumber(cents)); }

void TopBar::ShowAmounts() {
  SetCash(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Cash));
  SetGold(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold));
}

void TopBar::FollowAmounts() {
  // Taking the old listeners off first lets a screen call this repeatedly without each change
  // being written twice.
  StopFollowing();
  PlayerInfoManager::Instance().RegistChangeAction(GameCurrencyType::Cash, {this, &TopBar::SetCash});
  PlayerInfoManager::Instance().RegistChangeAction(GameCurrencyType::Gold, {this, &TopBar::SetGold});
  ShowAmounts();
}

void TopBar::StopFollowing() {
  PlayerInfoManager::Instance().RemoveChangeAction(GameCurrencyType::Cash, {this, &TopBar::SetCash});
  PlayerInfoManager::Instance().RemoveChangeAction(GameCurrencyType::Gold, {this, &TopBar::SetGold});
}

void TopBar::CountUp(GameCurrencyType type, int oldNumber, int aniOverNumber, Action call, bool more_follows) {
  DoTextAni(TextOf(type), oldNumber, aniOverNumber, type, std::move(call), more_follows);
}

}  // namespace tumblo
