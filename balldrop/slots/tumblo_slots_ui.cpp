/*
 * Takes the big-slots screen from a tap on one of its buttons to the showing of the prize. A
 * finished video or a spent prop goes through StartGame, which clears the last prize and asks the
 * board's rewards for a spin on the big machine; the money button only opens a purchase. The
 * result comes in from outside through getFruit, getCase or getEmptyItem, which write to the same
 * picture and text and end in DOEffice. InitUI has to run first, since it fetches the nodes that
 * the others use.
 */
#include "balldrop/slots/tumblo_slots_ui.h"

#include "balldrop/board/tumblo_controller.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/fruits/tumblo_c_fruits_ctrl.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "balldrop/shops/catalogue.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "framework/motion/animation_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/lanuage.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "online/analytics/social_sdk.h"
#include "online/events/tumblo_event_report.h"
#include "online/purchases/iap_manager.h"
#include "online/purchases/shop_ctrl.h"

namespace tumblo {
namespace {

// A won amount's label, and its way up to that asset's counter.
struct Flight {
  const char* label;
  int picture;
  Vec2 from;
  Vec2 to;
};

// The label's name is also its node under Tip_UserSucceed, so a renamed node must be renamed here
// too.
constexpr Flight kBallsFlight = {"BallsNumber", FruitSpriteAggregate::SPRITE_Ball, {-190, -328}, {-254, -249}};
constexpr Flight kCashFlight = {"CashNumber", FruitSpriteAggregate::Bottle_Cash, {503, -196}, {416, -134}};
constexpr Flight kTokensFlight = {"GoldsNumber", FruitSpriteAggregate::Bottle_Token, {158, -204}, {109, -139}};

bool IsReady() { return TumbloConfig::SLOT_Status == SlotStatus::Ready; }
bool HoldsFreeProp() { return TumbloAssetsCtrl::Instance().GetAssets(TumbloConfig::COMMON_REWARD_Tools) > 0; }

void ShowFor(Ref<Node> object, float seconds) {
  object->SetActive(true);
  After(seconds, {object, [object] { object->SetActive(false); }});
}

}  // namespace

// Empty when there is no catalogue or it lists no pack, which callers take to mean that nothing
// can be sold. Of several packs only the first is offered.
std::optional<ProductData> TumbloSlotsUI::getData() {
  const auto catalogue = ShopCtrl::Instance().GetData();
  if (!catalogue || catalogue->buySlotsSkus.empty()) return std::nullopt;
  return catalogue->buySlotsSkus.front();
}

void TumbloSlotsUI::InitUI(Ref<Node> screen) {
  _this = screen;
  imgSccore = screen->Child<Image>("Mind/imgScore");
  textScore = screen->Child<Text>("Mind/textSource");
  Tips_Succeed = screen->Child("Tip_UserSucceed");
  screen->OnClick("Top/back", {this, &TumbloSlotsUI::ClickClose});
  screen->OnClick("Top/shop", [] { TumbloUserUI::instance->ClickShop(); });
  screen->OnClick("fruitobj", [] { TumbloCFruitsCtrl::Instance().ShowColloectFruitsUI(false); });
  screen->OnClick("FreeBtn", {this, &TumbloSlotsUI::OnFree});
  BtnUserMoney = screen->OnClick("MoneyBuyBtn", {this, &TumbloSlotsUI::OnMONEY});
  BtnUserTools = screen->OnClick("BtnUser_Tools", {this, &TumbloSlotsUI::OnTOOLS});

  ballsNumber.Follow(screen->Child<Text>("Top/ballnumber"), TumbloConfig::COMMON_REWARD_Ball);
  toolsNumber.Follow(screen->Child<Text>("Top/toolnumber"), TumbloConfig::COMMON_REWARD_Tools);
  tokensNumber.Follow(screen->Child<Text>("Top/goldnumber"), TumbloConfig::COMMON_REWARD_Token);
  cashsNumber.Follow(screen->Child<Text>("Top/cashnumber"), TumbloConfig::COMMON_REWARD_Cash);
  fruitsNumber.Follow(screen->Child<Text>("Top/fruitnumber"), TumbloConfig::COMMON_REWARD_Fruits);
  TumbloTipCtrl::Instance().interrupted.Add({this, &TumbloSlotsUI::BtnRefshAction});
  textFresh();
}

// The picture and price are read again at each showing. Without a pack the old ones stay in place,
// but BtnRefshAction then hides their button.
void TumbloSlotsUI::ShowSlotUI() {
  if (const auto buySlotsSku = getData()) {
    LoadPictureInto(BtnUserMoney->Child<Image>("Icon"), buySlotsSku->icon);
    BtnUserMoney->Child<Text>("price")->SetText(buySlotsSku->priceString);
  }
  BtnRefshAction();
  SetEnable(true);
  TumbloEventReport::Instance().Slots_ShowUI();
}

// At most one of the two buttons shows: with one prop or more the prop button, with none the pack,
// and with neither prop nor pack no button at all. The tip dialog's signal calls this too.
void TumbloSlotsUI::BtnRefshAction() {
  if (!_this) return;
  BtnUserTools->SetActive(HoldsFreeProp());
  BtnUserMoney->SetActive(!HoldsFreeProp() && getData());
}

void TumbloSlotsUI::OnFree() {
  RewradVideoAdsManager& ads = RewradVideoAdsManager::GetInstance();
  // Assigned before the video is asked for, so that its success comes to this screen. The spin
  // starts from that call and not from the tap, so a video that does not succeed gives none.
  ads.AdsShowSuccessCall = {this, &TumbloSlotsUI::OnAdsShowSucceesd};
  if (!ads.ShowRewardAds()) TumbloToastCtrl::Instance().ShowToast(Lanuage::getValue("Rewrad_TipNoAdvertising"));
}

// The free button plays a video while either machine spins, so the spin that it has earned may have to wait.
void TumbloSlotsUI::OnAdsShowSucceesd(const std::string& /*placement_id*/) { StartGame("SeeAD_pop"); }

// Opens the purchase and starts no spin. Without a pack, or while the slots are not ready, the tap
// does nothing.
void TumbloSlotsUI::OnMONEY() {
  const auto buySlotsSku = getData();
  if (!IsReady() || !buySlotsSku) return;
  IAPManager::GetInstance().DoBuyProduct(buySlotsSku->skuId);
  SocialSDK::GetInstance().LogSpendCreditsEvent("UseMoneypop", "UseMoneypop", 1);
  BtnRefshAction();
}

void TumbloSlotsUI::OnTOOLS() {
  if (!IsReady()) return;
  textFresh();
  // The button may still be showing after the last prop has gone, so the balance is looked at
  // again here; with none left the buttons are put right and no spin starts.
  if (!HoldsFreeProp()) return BtnRefshAction();
  // Locked before the prop is taken, so that a second tap cannot spend another one on the same
  // spin. DOEffice unlocks it once a result is shown.
  BtnUserTools->Get<Button>()->SetEnabled(false);
  EfficeGetSucceed("ToolsNumber", "-1");
  TumbloAssetsCtrl::Instance().AssetsChanges(TumbloConfig::COMMON_REWARD_Tools, 1, false);
  StartGame("UseTools");
}

// Without a pack in the catalogue the spending is not logged, but the spin goes ahead all the
// same.
void TumbloSlotsUI::StartGame(const std::string& occasion) {
  if (const auto buySlotsSku = getData()) LogSpending(occasion, *buySlotsSku);
  // Every spin clears the last prize: "Empty" does not cover its picture, which would stand for a prize not won.
  textFresh();
  TumbloController::Instance->Rewards().SpinWhenReady({.showMoreSlot = false, .type = SpinType::Prop, .big = true});
  BtnRefshAction();
}

void TumbloSlotsUI::ClickClose() {
  TumbloUserUI::instance->RefshUserInFo();
  SetEnable(false);
}

void TumbloSlotsUI::textFresh() {
  imgSccore->Object().SetActive(false);
  textScore->SetText("");
}

// A fruit prize is a single fruit, hence the fixed text. The picture is set twice: in the prize
// itself, and on the label that flies to the fruit counter.
void TumbloSlotsUI::getFruit(const Sprite& picture) {
  ShowPrize(picture, "+ 1");
  Tips_Succeed->Child<Image>("imgFruit")->SetSprite(picture);
  EfficeUseTools("FruitNumber", {-142, -192}, {-266, -142});
}

void TumbloSlotsUI::getCase(std::string_view itemType, int number) {
  const bool cash = itemType == TumbloConfig::COMMON_REWARD_Cash;
  // Whatever is neither cash nor balls is shown as tokens, so a new kind of prize needs a case of
  // its own here.
  const Flight& flight = cash                                           ? kCashFlight
                         : itemType == TumbloConfig::COMMON_REWARD_Ball ? kBallsFlight
                                                                        : kTokensFlight;
  // Only cash is divided: 250 cents read "+ 2.5", while 250 tokens stay 250.
  const std::string text = fmt::format("+ {}", cash ? number / 100.0 : number);
  ShowPrize(FruitSpriteAggregate::Instance().GetFruitSprite(flight.picture), text);
  Tips_Succeed->Child<Text>(flight.label)->SetText(text);
  EfficeUseTools(flight.label, flight.from, flight.to);
}

// Leaves the picture alone and relies on StartGame having hidden it. With no picture beside it,
// the text stands at 90 instead of 190.
void TumbloSlotsUI::getEmptyItem() {
  textScore->Object().SetPosition({90, 388});
  textScore->SetText("Empty");
  DOEffice();
}

void TumbloSlotsUI::ShowPrize(const Sprite& picture, const std::string& text) {
  imgSccore->SetSprite(picture);
  imgSccore->Object().SetActive(true);
  textScore->Object().SetPosition({190, 389});
  textScore->SetText(text);
  SoundManager::inst().PlaySound("com", "Win");
  DOEffice();
}

// The label is put back to its start each time, because the last flight left it at the target. The
// flight takes 0.8 seconds and the label shows for 1, so it arrives before it vanishes.
void TumbloSlotsUI::EfficeUseTools(const char* name, Vec2 from, Vec2 target) {
  const Ref<Node> label = Tips_Succeed->Child(name);
  label->SetPosition(from);
  ShowFor(label, 1);
  AnimationManager::New_SlotsMove(label, target, 0.8f);
}

void TumbloSlotsUI::EfficeGetSucceed(std::string_view name, std::string_view content) {
  const Ref<Text> label = Tips_Succeed->Child<Text>(name);
  label->SetText(content);
  ShowFor(label->Object(), 1.5f);
}

void TumbloSlotsUI::DOEfficeText(Vec2 target, float time) {
  const Ref<Image> copy = Tips_Succeed->Child<Image>("Efficeimg");
  // The prize's picture is read when the delay ends, not at the call, so a prize set within those
  // 0.2 seconds is the one that flies. The copy is hidden after a second, so a longer flight would
  // be cut short.
  After(0.2f, {copy, [this, copy, target, time] {
                 copy->SetSprite(imgSccore->GetSprite());
                 copy->Object().SetPosition({-69, -527});
                 ShowFor(copy->Object(), 1);
                 AnimationManager::New_SlotsMove(copy->Object(), target, time);
               }});
}

void TumbloSlotsUI::DOEffice() {
  After(0.5f, {_this, [this] {
                 AnimationManager::New_SlotsDoLocalMove(imgSccore->Object(), 1);
                 AnimationManager::New_SlotsDoLocalMove(textScore->Object(), 1);
               }});
  // Runs for each kind of result, the empty one too; a new way to show a result must also end
  // here, or the prop button stays locked after a prop spin.
  After(1, {_this, [this] { BtnUserTools->Get<Button>()->SetEnabled(true); }});
}

}  // namespace tumblo
