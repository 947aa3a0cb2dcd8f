/*
 * Serves two offers on one screen, each with its own panels and stored callback. Before a level,
 * BeforeSeeAds asks and ToGameCall answers whether the video was watched. After a level,
 * ShowOverGame leads through the video to the gift pick, and Answer passes on the amounts;
 * refusing gives the level's own reward.
 */
#include "wordgame/offers/double_video.h"

#include "engine/graphics/text.h"
#include "online/events/log_event_manager.h"
#include "wordgame/offers/reward_video.h"

namespace tumblo {

void DoubleVideo::OnCreate() {
  layer = Layer::ChessPopLayer;
  BindToGame();
  BindOverGame();
}

void DoubleVideo::BindToGame() {
  doubleToGame = Child("SeeToGame");
  OnClick("maintip/seevideo", {this, &DoubleVideo::ToGameSeeAds});
  OnClick("maintip/close", {this, [this] { AskToGiveUp(true); }});
  OnClick("closegametip/seevideo", {this, &DoubleVideo::ToGameSeeAds});
  for (const char* give_up : {"closegametip/close", "closegametip/closeno"}) {
    OnClick(give_up, {this, [this] { ToGameCall(false); }});
  }
}

void DoubleVideo::BindOverGame() {
  CommonBG = Child("CommonBG");
  overGame = Child("CommonBG/OverGame");
  gift_panel_ = Child("CommonBG/SelectGift");
  closeTip = Child("CloseTip");
  selectGift.InitPrefab(gift_panel_);
  // A pick answers the caller and leaves the screen up; OnClose hides it once the tiles have
  // turned.
  selectGift.OnPicked = {this, &DoubleVideo::Answer};
  selectGift.OnClose = {this, &DoubleVideo::Close};

  const auto bind = [this](const char* button, const char* event, Action action) {
    OnClick(button, {this, [event, action] {
                       LogEventManager::Instance().UIActionEvent(event);
                       action();
                     }});
  };
  const Action watch{this, &DoubleVideo::DoubleGoSeeAds};
  const Action refuse{this, &DoubleVideo::DoubleCloseReally};
  bind("OverGame/seevideo", LogEventType::DoubleVideo_OverGame_Click_SeeAds, watch);
  // The first close only brings up the closing question; the refusal itself comes from that
  // panel's buttons.
  bind("OverGame/close", LogEventType::DoubleVideo_OverGame_Click_Close, {this, [this] { ShowOnly(closeTip); }});
  bind("CloseTip/seevideo", LogEventType::DoubleVideo_CloseTip_Click_SeeAds, watch);
  bind("CloseTip/close", LogEventType::DoubleVideo_CloseTip_Click_Close, refuse);
  bind("CloseTip/closeyes", LogEventType::DoubleVideo_CloseTip_Click_Close, refuse);
}

// The panels' animations start by themselves as they appear.
void DoubleVideo::ShowOnly(Ref<Node> panel) {
  for (const Ref<Node>& other : {doubleToGame, overGame, gift_panel_, closeTip}) other->SetActive(other == panel);
  // The background holds two of the panels, so it follows them: on for overGame and gift_panel_,
  // off for the others.
  CommonBG->SetActive(panel->IsInside(*CommonBG));
}

void DoubleVideo::BeforeSeeAds(Callback<bool> checkCall) {
  TOGAME_CLOSECALL = std::move(checkCall);
  // The screen may have been left on the closing question last time, so the main one is put back.
  AskToGiveUp(false);
  ShowOnly(doubleToGame);
}

void DoubleVideo::AskToGiveUp(bool asking) {
  Child("maintip")->SetActive(!asking);
  Child("closegametip")->SetActive(asking);
}

void DoubleVideo::ToGameSeeAds() {
  // A video that does not start counts as giving up, so the caller still gets its answer.
  if (!ShowRewardVideo({this, [this] { ToGameCall(true); }}, VideoReport::BeforeWatched)) ToGameCall(false);
}

void DoubleVideo::ToGameCall(bool see) {
  HideScreen<DoubleVideo>();
  // The callback is taken out of the field before it runs, so that a new offer made inside it can
  // store its own. Hiding comes first for the same reason: done afterwards, it would close that
  // new offer.
  std::exchange(TOGAME_CLOSECALL, {})(see);
}

std::string DoubleVideo::HasGetRewardString(int addGold, int addCash) {
  const std::string dollars = PlayZone::KeepTwoNumber(addCash);
  // With no tokens the diamonds are named even at zero; 12 tokens and 0 cents give "Tokens: 12".
  if (addGold <= 0) return fmt::format("Diamonds: {0}", dollars);
  return addCash > 0 ? fmt::format("Tokens/Diamonds: {0}/{1}", addGold, dollars) : fmt::format("Tokens: {0}", addGold);
}

void DoubleVideo::ShowOverGame(int addGold, int addCash, const MapConfig& mapConfig, Callback<int, int> checkCall) {
  DOUBLE_CLOSECALL = std::move(checkCall);
  // Kept for DoubleCloseReally, which pays these amounts without a gift.
  AllGold = addGold;
  allCash = addCash;
  const std::string earned = HasGetRewardString(addGold, addCash);
  overGame->Child<Text>("maxtokens")->SetText(earned);
  // The tiles are filled before the video, and each copies its reward, so mapConfig need not
  // outlast this call.
  selectGift.SetGiftsReward(mapConfig.extraRewards);
  selectGift.SetHasGetReward(addGold, addCash, earned);
  ShowOnly(overGame);
}

void DoubleVideo::DoubleGoSeeAds() {
  // If the video does not start, the offer ends as a refusal and the level's own reward is kept.
  if (!ShowRewardVideo({this, &DoubleVideo::ShowGiftSelect}, VideoReport::BeforeWatched)) DoubleCloseReally();
}

void DoubleVideo::ShowGiftSelect() {
  ShowOnly(gift_panel_);
  selectGift.ShowSelectUI();
}

void DoubleVideo::DoubleSeeClose(int gold, int cash) {
  // Hidden before the answer, as in ToGameCall, so that a screen opened by the caller's callback
  // is not closed again.
  Close();
  Answer(gold, cash);
}

void DoubleVideo::Answer(int gold, int cash) { std::exchange(DOUBLE_CLOSECALL, {})(gold, cash); }

void DoubleVideo::Close() { HideScreen<DoubleVideo>(); }

}  // namespace tumblo
