/*
 * Binds the top bar's buttons and animations on waking, lets InitData point the wallet labels and
 * the ball countdown at the bar's texts, and steps the countdown in each update. OnAwake must come
 * before the other calls, since it finds the nodes that they use. A slot prize runs through two
 * stages on one shared node: DoSlotsRewardFruits sets the picture and plays a scale animation,
 * whose completion starts FlyPrize, which moves the picture to its counter and then hides it. The
 * flag SLOT_REWARD_IS_Fruit carries the kind of prize from the first stage to the second.
 */
#include "balldrop/hud/tumblo_user_ui.h"

#include "balldrop/board/tumblo_controller.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/fruits/tumblo_c_fruits_ctrl.h"
#include "balldrop/hud/notch.h"
#include "balldrop/menus/tumblo_more_ctrl.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "balldrop/shops/tumblo_store_ctrl.h"
#include "balldrop/shops/tumblo_vip_sub_ctrl.h"
#include "balldrop/slots/tumblo_slots_ui.h"
#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"

namespace tumblo {

TEMPLATE_COMPONENT(TumbloUserUI);

void TumbloUserUI::OnAwake() {
  instance = this;
  bar_ = Object().Child("Bar");
  SlotsRewardObj = Object().Child("SlotsRewardObj");
  toolUseReduceAnimation = Object().Child<Animation>("toolUseReduceAnimationObj");
  // The node hides itself at the end of the clip, so DoToolsUseReduceAnimation has to switch it on
  // again before each play.
  toolUseReduceAnimation->completed.Add({this, [this] { toolUseReduceAnimation->Object().SetActive(false); }});
  fruitAnimationObj = Object().Child("fruitAnimationObj");
  fruitScaleAnimation = fruitAnimationObj->Get<Animation>();
  fruitScaleAnimation->completed.Add({this, &TumbloUserUI::FlyPrize});
  BindButtons();
  // On a notched screen this also sets the bar's x to 0, and it lowers the bar from where it
  // stands, so a second call would lower it twice.
  DropBelowNotch(*bar_);

  const Ref<Node> PanelTestVersion = Object().Child("PanelTestVersion");
  // The Ref is captured by value, because the local variable is gone by the time of the tap.
  PanelTestVersion->OnClick("btnTestVersionOk", {this, [PanelTestVersion] { PanelTestVersion->SetActive(false); }});
  Log::Info("devVersion: {}", TumbloConfig::devVersion);
  PanelTestVersion->SetActive(TumbloConfig::devVersion);
}

void TumbloUserUI::BindButtons() {
  bar_->OnClick("fruitBtn", {this, &TumbloUserUI::OpenCollectFruitsUI});
  bar_->OnClick("settingBtn", {this, &TumbloUserUI::OpenSettingClick});
  bar_->OnClick("addBallBtn", {this, &TumbloUserUI::AddBallClick});
  bar_->OnClick("SeeSlotsRewardBtn", [] { TumbloSlotsUI::Instance().ShowSlotUI(); });
  for (const char* name : {"GoShopBtn", "addToolBtn"}) bar_->OnClick(name, {this, &TumbloUserUI::ClickShop});
  for (const char* name : {"btngoldobj", "btncashobj"}) bar_->OnClick(name, {this, &TumbloUserUI::ClickVip});
  SlotsRewardObj->OnClick("CloseSlotsRewardsBtn", {this, &TumbloUserUI::CloseSlotsRewardsList});
}

// RefshUserInFo calls this again, so binding the labels and starting the countdown must bear
// repeating on the same texts.
void TumbloUserUI::InitData() {
  ballsNumber.Follow(bar_->Child<Text>("ballsNumber"), TumbloConfig::COMMON_REWARD_Ball);
  tokensNumber.Follow(bar_->Child<Text>("tokensNumber"), TumbloConfig::COMMON_REWARD_Token);
  cashsNumber.Follow(bar_->Child<Text>("cashsNumber"), TumbloConfig::COMMON_REWARD_Cash);
  toolsNumber.Follow(bar_->Child<Text>("toolsNumber"), TumbloConfig::COMMON_REWARD_Tools);
  fruitsNumber.Follow(bar_->Child<Text>("fruitsNumber"), TumbloConfig::COMMON_REWARD_Fruits);
  regeneration_.Start(bar_->Child<Text>("timeDownText"), bar_->Child<Text>("timeDownTextText"));
}

void TumbloUserUI::OnUpdate() { regeneration_.Step(Time::Delta()); }

// Recolours the two countdown texts alone: theme indexes 0 and 1 give black, 2 and above give
// white.
void TumbloUserUI::ReplaceSkin() {
  for (const char* name : {"timeDownText", "timeDownTextText"}) {
    bar_->Child<Text>(name)->SetColor(TumbloConfig::THEME_Index > 1 ? kWhite : kBlack);
  }
}

// Index 25, the five balls, is drawn with picture 34 and later flies to ballFlyEnd; index 3 keeps
// picture 3 and flies to fruitFlyEnd.
void TumbloUserUI::DoSlotsRewardFruits(int index) {
  SLOT_REWARD_IS_Fruit = index != FruitSpriteAggregate::SPRITE_SLOT_FivaBalls;
  const Ref<Image> fruitAnimationImg = fruitAnimationObj->Get<Image>();
  fruitAnimationImg->SetSprite(FruitSpriteAggregate::Instance().GetFruitSprite(
      SLOT_REWARD_IS_Fruit ? index : FruitSpriteAggregate::SPRITE_SLOT_GetFiveBallIcon));
  fruitAnimationImg->SetNativeSize();
  // An earlier prize may still be in flight on this same node; its tweens would drag the new
  // picture along, and their completion would hide it.
  Tween::KillAll(fruitAnimationObj);
  fruitAnimationObj->SetParent(bar_->Child("fruitFlyStart"));
  fruitAnimationObj->SetPosition({});
  fruitScaleAnimation->Restart();
  fruitAnimationObj->SetActive(true);
}

// Changing the parent while keeping the place on screen makes the counter the origin of the
// flight, so a move to a local position of zero ends exactly there. Without Keep::PlaceOnScreen
// the picture would not set out from where the player sees it.
void TumbloUserUI::FlyPrize() {
  fruitAnimationObj->SetParent(bar_->Child(SLOT_REWARD_IS_Fruit ? "fruitFlyEnd" : "ballFlyEnd"), Keep::PlaceOnScreen);
  Tween::Scale(fruitAnimationObj, 1, 1);
  Tween::Move(fruitAnimationObj, {}, 1).OnComplete({this, [this] { fruitAnimationObj->SetActive(false); }});
}

void TumbloUserUI::DoToolsUseReduceAnimation() {
  toolUseReduceAnimation->Object().SetActive(true);
  toolUseReduceAnimation->Restart();
}

void TumbloUserUI::OpenCollectFruitsUI() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Main_CollectFruits);
  TumbloCFruitsCtrl::Instance().ShowColloectFruitsUI(false);
  TumbloController::Instance->SetUserInfoUIEnable(false);
}

void TumbloUserUI::OpenSettingClick() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Main_More);
  tumbloMoreCtrl::Instance().ShowMoreUI();
}

void TumbloUserUI::AddBallClick() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Main_Ball);
  // ClickAddBall is a public callback set from outside, so the bar reports the tap and leaves its
  // effect to whoever filled it.
  ClickAddBall();
}

void TumbloUserUI::ClickShop() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Main_OpenShop);
  if (TumbloStoreCtrl::Instance().Open(false)) TumbloController::Instance->SetUserInfoUIEnable(true);
}

void TumbloUserUI::ClickVip() {
  // The bar is hidden only if the screen did open; otherwise the player would be left with
  // neither.
  if (TumbloVipSubCtrl::Instance().Open(false)) TumbloController::Instance->SetUserInfoUIEnable(false);
}

void TumbloUserUI::CloseSlotsRewardsList() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_SlotsReward_Close);
  SetSlotRewardsListEnable(false);
}

}  // namespace tumblo
