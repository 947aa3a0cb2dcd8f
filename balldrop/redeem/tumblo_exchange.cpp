/*
 * Lists the gift cards and sends the request for the chosen one. A click on an item passes its
 * card and the name of any pending request to the panel, which shows one of three pages: submit,
 * not enough tokens, or in processing. Once a request is accepted, the panel takes the price from
 * the wallet and hands the card's name back through ExchangeSuccess, so that the next card opened
 * shows the processing page.
 */
#include "balldrop/redeem/tumblo_exchange.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "framework/sound/sound_manager.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"

namespace tumblo {

void TumbloDoExchange::InitObj(Ref<Node> panel) {
  _this = panel;
  panel->OnClick("exchangeback", {this, &TumbloDoExchange::Hide});
  panel->OnClick("Submit", {this, &TumbloDoExchange::ClickSubmit});
}

void TumbloDoExchange::Show(const SingleExchange& card, const std::string& pending) {
  // The panel keeps its own copy, so new exchange data do not change the card that is open.
  doExchange = card;
  if (!pending.empty()) TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_Exchange_Exchangeing);
  _this->Child<Text>("worth")->SetText(fmt::format("${}", card.worth));
  _this->Child<Text>("pricetokens")->SetNumber(card.priceToken);
  _this->Child<Text>("worthtitle")->SetText(card.name);
  _this->Child<Text>("worthcontent")->SetText(fmt::format("{},token", card.priceToken));
  ShowPage(pending);
  _this->SetActive(true);
}

void TumbloDoExchange::ShowPage(const std::string& pending) {
  // A balance equal to the price is enough. A pending request comes before the balance: with one,
  // neither of the other two pages shows, however many tokens there are.
  const bool enough =
      TumbloAssetsCtrl::Instance().GetAssets(TumbloConfig::COMMON_REWARD_Token) >= doExchange.priceToken;
  _this->Child("SubmitEmail")->SetActive(pending.empty() && enough);
  _this->Child("NoEnough")->SetActive(pending.empty() && !enough);
  _this->Child("Exchangeing")->SetActive(!pending.empty());
  _this->Child<Text>("exchangringtip")
      ->SetText(fmt::format("Your {} card redeem request is in Processing.New redeem request will be available after "
                            "last request is finished.",
                            pending));
}

void TumbloDoExchange::ClickSubmit() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Exchange_SubmitEmail);
  const std::string email = _this->Child<InputField>("emailinput")->GetText();
  if (!withdrawal_.MaySubmit(email)) return;
  // The callback carries its own copy of the card, as the player may open another before the
  // answer comes and doExchange would then name the wrong one and its price.
  withdrawal_.Submit(
      {.targetType = "gift_card", .targetId = doExchange.id, .targetName = doExchange.name, .userEmail = email},
      {this, [this, card = doExchange] { OnAccepted(card); }});
}

void TumbloDoExchange::OnAccepted(const SingleExchange& card) {
  // The screen may have gone by the time the answer comes; the tokens are still taken and the
  // exchange is still reported.
  if (_this) ShowPage(card.name);
  ExchangeSuccess(card.name);
  TumbloAssetsCtrl::Instance().AssetsChanges(TumbloConfig::COMMON_REWARD_Token, card.priceToken, false);
  TumbloEventReport::Instance().AddDoExchangeEvent(card.name);
}

void TumbloExchange::InitPrefab(Ref<Node> screen) {
  _this = screen;
  screen->OnClick("back", {this, [this] { SetEnable(false); }});
  screen->OnClick("GetMore", {this, &TumbloExchange::ClickGetMore});
  exchangeItems = screen->Child("Content")->Children();
  for (const Ref<Node>& item : exchangeItems) {
    // The sibling index serves as the index into giftCards, so the items must stay in the order in
    // which SetExchangeData fills them.
    item->Get<Button>()->clicked.Add({this, [this, index = item->SiblingIndex()] { SelectThis(index); }});
  }
  doExchange.InitObj(screen->Child("DoExchange"));
  // Noted in the list's data, since the panel does not keep the name itself. The next
  // SetExchangeData replaces it with what the new data say.
  doExchange.ExchangeSuccess = {this, [this](const std::string& name) { tumbloExchangeData.activeRedeemName = name; }};
}

void TumbloExchange::SetExchangeData(const TumbloRedeemData& data) {
  tumbloExchangeData = data;
  for (std::size_t i = 0; i < exchangeItems.size(); ++i) {
    // Items without a card are hidden, which keeps their index from reaching SelectThis: with 2
    // cards and 6 items, items 2 to 5 go. Cards beyond the number of items are not shown.
    exchangeItems[i]->SetActive(i < data.giftCards.size());
    if (!exchangeItems[i]->IsActive()) continue;
    exchangeItems[i]->Child<Text>("worth")->SetText(fmt::format("${}", data.giftCards[i].worth));
    exchangeItems[i]->Child<Text>("tokens")->SetNumber(data.giftCards[i].priceToken);
  }
}

void TumbloExchange::Show(bool /*closeShowMore*/) {
  // The panel may still be open from the last visit; hiding it makes the screen begin at the list.
  doExchange.Hide();
  SetEnable(true);
}

void TumbloExchange::SelectThis(int index) {
  const SingleExchange& card = tumbloExchangeData.giftCards.at(index);
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Exchange_Detial, card.name);
  doExchange.Show(card, tumbloExchangeData.activeRedeemName);
}

void TumbloExchange::ClickGetMore() {
  SoundManager::inst().PlaySound("com", "BtnClick");
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Exchange_FreeToken);
  SetEnable(false);
}

}  // namespace tumblo
