/*
 * Shows the gift cards as tiles and takes an order for one of them. InitData puts card i on tile
 * i, a tap hands that card to the DoExchange panel, and the panel picks its page from the pending
 * request and the player's tokens. An accepted order is marked in WordZone::amazonExchanges, which
 * the panel reads each time it is shown. Going back reopens the screens that FromUI names.
 */
#include "wordgame/redeem/exchange.h"

#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/routes.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

void ShowCard(const Node& tile, const SingleExchange& card) {
  tile.Child<Text>("moneys")->SetText(fmt::format("${0}", card.worth));
  tile.Child<Text>("diamonds")->SetNumber(card.priceToken);
}

void OpenFromUI(Exchange::From from) {
  using enum Exchange::From;
  switch (from) {
    case Home:
      return ShowAgain({"Home", "Navigation"});
    case Theme:
      return ShowAgain({"Theme", "Navigation"});
    case DailyTask:
      return ShowAgain({"DailyTask", "Navigation"});
    case DailyChallenge:
      return ShowAgain({"DailyChallenge"});
    case MainGame:
      return ShowAgain({"MainGame"});
    case WinShow:
      return ShowAgain({"WinShow"});
    case VSHall:
      return ShowAgain({"VSHall"});
    // Nothing is reopened, and ClickBack still hides the exchange screen.
    case Nowhere:
      return;
  }
}

}  // namespace

void DoExchange::InitObj(Ref<Node> panel) {
  _this = panel;
  panel->OnClick("exchangeback", {this, &DoExchange::Hide});
  panel->OnClick("SubmitEmail/Submit", {this, &DoExchange::DoSubmit});
  panel->OnClick("NoEnough/GetMore",
                 {this, [this] {
                    LogEventManager::Instance().UIActionEvent(LogEventType::Exchange_Click_GetFreeToken);
                    Hide();
                  }});
}

void DoExchange::Show(const SingleExchange& card) {
  // DoSubmit orders from this copy, so the order is for the card on the panel even if the list of
  // cards is replaced meanwhile.
  doExchange = card;
  ShowCard(*_this, card);
  _this->Child<Text>("worthtitle")->SetText(card.name);
  _this->Child<Text>("worthcontent")->SetText(fmt::format("{0},token", card.priceToken));
  // A pending request blocks all cards, not just the one ordered, so it is looked at before the
  // tokens. The page then names the card of that request, which may differ from the one tapped.
  if (const OptionalText& pending = WordZone::amazonExchanges.activeRedeemCash; !pending.IsEmpty()) {
    LogEventManager::Instance().UIShowEvent(LogEventType::Exchange_Exchangeing);
    ShowPending(pending);
  } else {
    const int tokens = PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold);
    // The exact price is enough: for a card of 500 tokens, 500 opens the email page and 499 the
    // other.
    ShowPage(tokens >= card.priceToken ? "SubmitEmail" : "NoEnough");
  }
  _this->SetActive(true);
}

void DoExchange::ShowPage(std::string_view page) {
  // Turns one page on and the other two off. The comparison is by content, as page is a
  // string_view, so a misspelt name would hide all three.
  for (const char* name : {"SubmitEmail", "NoEnough", "Exchangeing"}) _this->Child(name)->SetActive(name == page);
}

void DoExchange::ShowPending(std::string_view card_name) {
  ShowPage("Exchangeing");
  _this->Child<Text>("exchangringtip")
      ->SetText(fmt::format("Your {0} card redeem\nrequest is in Processing.New redeem request\n"
                            "will be available after last request is finished.",
                            card_name));
}

void DoExchange::DoSubmit() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Exchange_Click_SubmitEmail);
  const std::string& email = _this->Child<InputField>("emailinput")->GetText();
  // MaySend has told the player the reason when it refuses, so there is nothing more to show here.
  if (!redemption_.MaySend(email)) return;
  // The panel may show another card by the time that the reply comes.
  const auto ordered = [this, name = doExchange.name] {
    // The server takes no other gift card until this one is done, and says so at the next start.
    WordZone::amazonExchanges.activeRedeemCash = name;
    // Turns the panel to the processing page even if it has moved on to another card, which could
    // not be ordered now either.
    ShowPending(name);
    LogEventManager::Instance().AddDoExchangeEvent(name);
  };
  redemption_.SendToRedeem(
      {.targetType = "gift_card", .targetId = doExchange.id, .targetName = doExchange.name, .userEmail = email},
      {this, ordered});
}

void Exchange::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("back", {this, &Exchange::ClickBack});
  doExchange.InitObj(Child("DoExchange"));
  for (const Ref<Node>& tile : Child("Content")->Children()) {
    // The position is captured when the screen is built, and InitData uses the same positions, so
    // tiles must not be reordered afterwards.
    tile->Get<Button>()->clicked.Add({this, [this, index = tile->SiblingIndex()] { ClickItem(index); }});
  }
}

void Exchange::InitData(const AmazonExchanges& amazonExchanges) {
  cards_ = amazonExchanges.giftCards;
  for (const Ref<Node>& tile : Child("Content")->Children()) {
    const int index = tile->SiblingIndex();
    // With six tiles and four cards, tiles 4 and 5 are hidden. They cannot be tapped then, which
    // keeps the index in ClickItem within cards_.
    tile->SetActive(index < std::ssize(cards_));
    if (tile->IsActive()) ShowCard(*tile, cards_[index]);
  }
}

void Exchange::ClickItem(int index) {
  const SingleExchange& card = cards_.at(index);
  LogEventManager::Instance().UIActionEvent(LogEventType::Exchange_Click_SeeDetial, card.name);
  doExchange.Show(card);
}

void Exchange::ClickBack() {
  OpenFromUI(FromUI);
  // Closes the panel along with the screen, so that it does not cover the cards at the next
  // opening.
  doExchange.Hide();
  HideScreen<Exchange>();
}

}  // namespace tumblo
