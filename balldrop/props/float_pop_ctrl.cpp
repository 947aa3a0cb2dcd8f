/*
 * Runs the pop-up that offers a prop, extra balls or one more slot spin. ShowPop notes what is
 * offered in showType and fills one of three panels. A free prop, a watched video or in-game cash
 * then leads to Grant, which gives the reward for showType and closes the pop-up, while a money
 * purchase is only started here and handed to IAPManager. Since showType is shared by all these
 * steps, whatever reads it must run before the pop-up closes and perhaps reopens.
 */
#include "balldrop/props/float_pop_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/props/daily_count.h"
#include "balldrop/reports/tumblo_rr_ctrl.h"
#include "balldrop/shops/catalogue.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/ui/button.h"
#include "framework/text/lanuage.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "online/analytics/social_sdk.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"
#include "online/purchases/iap_manager.h"

namespace tumblo {
namespace {

constexpr char FREE_EXTRA_BALLS_Today[] = "extraballsday";
constexpr DailyCount EXTRA_BALLS_BUY_CHANCES = {FREE_EXTRA_BALLS_Today, "extraballsbuy"};
constexpr DailyCount EXTRA_BALLS_ADS_CHANCES = {FREE_EXTRA_BALLS_Today, "extraballsleft"};
constexpr DailyCount CASH_BUY_TOOLS_Use = {"cashbuytoolsday", "cashbuytooluse"};
constexpr Vec2 toolsFreeFont_FreePos = {20, 0};
constexpr Vec2 toolsFreeFont_NoFreePos = {80, 0};
// The scene has a ready-made picture for this count; SetUpExtraBalls writes other counts as text.
constexpr int kAuthoredBallCount = 30;
// The starting value of the search for the lowest price, so a product at or above it is never
// picked.
constexpr double kPriceCeiling = 888888;

// Ties a prop to its child node in the tools panel, its text key and the event reported when it is
// shown.
struct PropCard {
  std::string_view prop;
  const char* child;
  const char* description;
  const char* shown_event;
};

// The array has a fixed size, so a row too many does not compile, while a row too few leaves a
// card of null names that SetUpTools would still pass on.
constexpr PropCard kPropCards[TumbloConfig::ALL_TOOLS_COUNT] = {
    {TumbloConfig::FLOAT_REWARD_BigBomb, "bigbomb", "Tools_BigBomb_Dic", TumbloEventType::Event_PopUI_BigBomb},
    {TumbloConfig::FLOAT_REWARD_Double, "double", "Tools_Double_Dic", TumbloEventType::Event_PopUI_DoubleReward},
    {TumbloConfig::FLOAT_REWARD_PinBall, "pinball", "Tools_Pinball_Dic", TumbloEventType::Event_PopUI_PinBall},
    {TumbloConfig::FLOAT_REWARD_SlowDown, "slowdown", "Tools_slowdown_Dic", TumbloEventType::Event_PopUI_SlowDown},
    {TumbloConfig::FLOAT_REWARD_UnStoppable, "unstoppable", "Tools_Unstoppable_Dic",
     TumbloEventType::Event_PopUI_Unstoppable},
    {TumbloConfig::FLOAT_REWARD_SpinNow, "spinnow", "Tools_Spinnow_Dic", TumbloEventType::Event_PopUI_SlotsNow},
    {TumbloConfig::FLOAT_REWARD_TenBalls, "tenballs", "Tools_tenballs_Dic", TumbloEventType::Event_PopUI_DropTenballs},
    {TumbloConfig::FLOAT_REWARD_FulFill, "fulfill", "Tools_Fulfill_Dic", TumbloEventType::Event_PopUI_FulFill},
};

// The server's rules must be there before OnAwake, which reads prices and counts through here.
const TumbloBaseData& Rules() { return *TumbloConfig::TumbloServerConfig; }
TumbloEventReport& Events() { return TumbloEventReport::Instance(); }
bool HoldsFreeProp() { return TumbloAssetsCtrl::Instance().GetAssets(TumbloConfig::COMMON_REWARD_Tools) > 0; }
// The last argument, false, takes the amount away, as it does for the cash in BuyWithCash. The
// balance is not checked here, so callers must know that a prop is held.
void TakeFreeProp() { TumbloAssetsCtrl::Instance().AssetsChanges(TumbloConfig::COMMON_REWARD_Tools, 1, false); }

// The heights for fewer than three buttons. With the tools panel's -350, -580 and -450, a lone
// cash or video button puts the pack at -350 and itself at -580, and a pack with no other button
// stands at -450.
struct ButtonRows {
  float pack_of_two;
  float other_of_two;
  float pack_alone;
};

// The template has room for all three ways to pay; fewer close ranks.
void ArrangeButtons(Node& pack, Node& video, Node& cash, const ButtonRows& rows) {
  if (video.IsActive() && cash.IsActive()) return;
  pack.SetPosition({0, video.IsActive() || cash.IsActive() ? rows.pack_of_two : rows.pack_alone});
  // Both get the same place, which is fine because at most one of them is active by now.
  video.SetPosition({0, rows.other_of_two});
  cash.SetPosition({0, rows.other_of_two});
}

using Amount = int ProduceReward::*;

// The cheapest product that holds the one and none of the other.
std::optional<ProductData> CheapestPack(const std::vector<ProductData>& products, Amount wanted, Amount unwanted) {
  std::optional<ProductData> best;
  for (const ProductData& product : products) {
    const ProduceReward reward = RewardOf(product);
    // The comparison is strict, so of prices 5, 2 and 2 the second product is kept and the third
    // does not replace it. A product that holds both goods is passed over.
    if (reward.*wanted > 0 && reward.*unwanted <= 0 && product.price < (best ? best->price : kPriceCeiling))
      best = product;
  }
  return best;
}

void ShowPack(Node& button, const ProductData& pack, const char* count_name, const std::string& count) {
  button.Child<Text>("price")->SetText(pack.priceString);
  button.Child<Text>(count_name)->SetText(count);
  button.SetActive(true);
}

}  // namespace

// Holds what differs between buying balls and buying props with cash, so that BuyWithCash can
// serve both.
struct FloatPopCtrl::CashOffer {
  int price;
  int daily_limit;
  DailyCount bought;
  const char* event;
  void (*report)();
};

TEMPLATE_COMPONENT(FloatPopCtrl);

void FloatPopCtrl::OnAwake() {
  MoreSlotObj = Object().Child("MoreSlot");
  TOOLS_BG = Object().Child("Tools");
  ExtraBallsObj = Object().Child("Extraballs");
  // The three panels name these two children alike. Their free buttons share one handler, which
  // tells the offers apart by showType.
  for (const Ref<Node>& panel : {MoreSlotObj, TOOLS_BG, ExtraBallsObj}) {
    panel->OnClick("close", {this, &FloatPopCtrl::ClosePop});
    panel->OnClick("FreeBtn", {this, &FloatPopCtrl::ClickSeeAds});
  }
  MoreSlotObj->OnClick("btnPay", {this, &FloatPopCtrl::ClickUseToolsToMoreSlot});
  SetUpTools();
  SetUpExtraBalls();
}

void FloatPopCtrl::SetUpTools() {
  const Ref<Node> pack = TOOLS_BG->OnClick("ToolBuyBtn", {this, &FloatPopCtrl::ClickToolsMoneyBuy});
  const Ref<Node> cash = TOOLS_BG->OnClick("CashBuyBtn", {this, &FloatPopCtrl::ClickCashBuyTools});
  const Ref<Node> video = TOOLS_BG->Child("FreeBtn");
  video->SetActive(TumbloConfig::CAN_FREE_ADS_USE_TOOLS);
  cash->SetActive(TumbloConfig::CASH_CAN_BUY_TOOLS);
  cash->Child<Text>("price")->SetText(PlayZone::KeepTwoNumber(Rules().basePropsCashWorth));
  // Has to follow the SetActive calls, since it counts the ways to pay by which buttons are
  // active.
  ArrangeButtons(*pack, *video, *cash, {-350, -580, -450});
  for (const PropCard& card : kPropCards) {
    TOOLS_BG->Child(card.child)->Child<Text>("Text")->SetText(Lanuage::getValue(card.description));
  }
}

void FloatPopCtrl::SetUpExtraBalls() {
  const Ref<Node> pack = ExtraBallsObj->OnClick("MoneyBuyBtn", {this, &FloatPopCtrl::ClickBallsMoneyBuy});
  const Ref<Node> cash = ExtraBallsObj->OnClick("CashBuyBtn", {this, &FloatPopCtrl::ClickCashBuyBalls});
  const Ref<Node> video = ExtraBallsObj->Child("FreeBtn");
  video->SetActive(TumbloConfig::CAN_FREE_ADS_GET_BALLS);
  cash->SetActive(TumbloConfig::CASH_CAN_BUY_BALL);
  cash->Child<Text>("price")->SetText(PlayZone::KeepTwoNumber(Rules().baseBallCashWorth));
  ArrangeButtons(*pack, *video, *cash, {-300, -520, -400});

  // A count of 30 shows the picture and blanks the text; a count of 50 hides the picture and
  // writes 50.
  const bool as_authored = Rules().baseBallCount == kAuthoredBallCount;
  ExtraBallsObj->Child("defultnumber")->SetActive(as_authored);
  ExtraBallsObj->Child<Text>("number")->SetText(as_authored ? "" : std::to_string(Rules().baseBallCount));
}

void FloatPopCtrl::ShowPop(std::string_view type) {
  // Marks the pop-up as showing and tests the old value in one step. A request that comes while it
  // is open is not shown: whatever its type, it leaves a single spin offer for ClosePop to bring
  // up.
  if (std::exchange(ISSHOWING, true)) {
    CloseShowMoreSlots = true;
    return;
  }
  showType = type;
  const bool spin = showType == TumbloConfig::FLOAT_REWARD_MoreSlot;
  const bool balls = showType == TumbloConfig::FLOAT_REWARD_ExtraBalls;
  const bool prop = !spin && !balls;
  // Set for props only, so the free button for balls or a spin goes to a video even if the player
  // holds a free prop. The spin has its own button for that.
  IS_FREE_TOOLS = prop && HoldsFreeProp();
  // Tried again at each showing until the catalogue is there.
  if (!hasMoneyData) SetMoneyBuyData();

  MoreSlotObj->SetActive(spin);
  ExtraBallsObj->SetActive(balls);
  TOOLS_BG->SetActive(prop);
  if (spin) FillMoreSlot();
  if (balls) FillExtraBalls();
  if (prop) FillTools();
  Object().SetActive(true);
}

void FloatPopCtrl::SetMoneyBuyData() {
  const auto catalogue = CatalogueOrFetch();
  if (!catalogue) return;
  // Set even if no pack fits, because a second search of the same catalogue would find nothing
  // new.
  hasMoneyData = true;
  // The two searches swap the wanted and the unwanted good, so a bundle of balls and props is
  // offered in neither panel.
  toolsMoneyProducrData = CheapestPack(catalogue->buyOnceSkus, &ProduceReward::freePropsTimes, &ProduceReward::ball);
  ballsMoneyProducrData = CheapestPack(catalogue->buyOnceSkus, &ProduceReward::ball, &ProduceReward::freePropsTimes);
  if (toolsMoneyProducrData) {
    ShowPack(*TOOLS_BG->Child("ToolBuyBtn"), *toolsMoneyProducrData, "buytoolnumber",
             Lanuage::getValue("Float_BuyToolsCount", RewardOf(*toolsMoneyProducrData).freePropsTimes));
  }
  if (ballsMoneyProducrData) {
    ShowPack(*ExtraBallsObj->Child("MoneyBuyBtn"), *ballsMoneyProducrData, "buyballnumber",
             Lanuage::getValue("Float_BuyBallsCount", RewardOf(*ballsMoneyProducrData).ball));
  }
}

// The mask and the pay button are set to opposite states: without a free prop the button is
// covered and disabled, and the video remains.
void FloatPopCtrl::FillMoreSlot() {
  Events().UIShowEvent(TumbloEventType::Event_PopUI_OneMoreSlot);
  MoreSlotObj->Child("btnmask")->SetActive(!HoldsFreeProp());
  MoreSlotObj->Child<Button>("btnPay")->SetEnabled(HoldsFreeProp());
}

void FloatPopCtrl::FillExtraBalls() {
  if (TumbloConfig::CAN_FREE_ADS_GET_BALLS) Events().UIShowEvent(TumbloEventType::Event_PopUI_ExtraBalls);
  ExtraBallsObj->Child<Text>("cashbuychange")->SetNumber(EXTRA_BALLS_BUY_CHANCES.Left(Rules().maxBuyCountOneDay));
}

// Shows the one card whose prop matches showType. Any type that is neither a spin nor extra balls
// comes here, so an unknown one would leave all the cards hidden.
void FloatPopCtrl::FillTools() {
  for (const PropCard& card : kPropCards) {
    TOOLS_BG->Child(card.child)->SetActive(card.prop == showType);
    if (card.prop == showType) Events().UIShowEvent(card.shown_event);
  }
  TOOLS_BG->Child("toolsadsicon")->SetActive(!IS_FREE_TOOLS);
  // The label moves from x 80 to x 20 when the video icon is hidden.
  TOOLS_BG->Child("toolsfreefont")->SetPosition(IS_FREE_TOOLS ? toolsFreeFont_FreePos : toolsFreeFont_NoFreePos);
  TOOLS_BG->Child<Text>("cashbuychange")->SetNumber(CASH_BUY_TOOLS_Use.Left(Rules().maxBuyPropsCountOneDay));
}

int FloatPopCtrl::GetTodayFreeCounts_LEFT() { return EXTRA_BALLS_ADS_CHANCES.Left(Rules().maxAdsCountOneDay); }

void FloatPopCtrl::ClickSeeAds() {
  // A held prop replaces the video: the success path runs at once, with a fixed word in place of
  // the ad's id.
  if (IS_FREE_TOOLS) return OnAdsShowSucceesd("FreeTools");
  RewradVideoAdsManager& ads = RewradVideoAdsManager::GetInstance();
  // Set before the ad is started, so that its result finds a receiver.
  ads.AdsShowSuccessCall = {this, &FloatPopCtrl::OnAdsShowSucceesd};
  // If no ad starts, the failure is reported and the pop-up stays open, which leaves the player
  // the other ways to pay.
  if (ads.ShowRewardAds()) return;
  if (showType == TumbloConfig::FLOAT_REWARD_ExtraBalls) {
    Events().AddAdsAddBallsFailed();
  } else {
    Events().AddAdsUseToolsFailed(showType);
  }
}

void FloatPopCtrl::OnAdsShowSucceesd(const std::string& adsId) {
  if (showType == TumbloConfig::FLOAT_REWARD_ExtraBalls) {
    if (ballsMoneyProducrData) LogSpending("SeeAD_Ball", *ballsMoneyProducrData);
    Events().AddAdsAddBallsSuccess(adsId);
    Events().SeeAdsEvent(TumbloEventType::Event_SeeRewardAds, adsId);
  } else {
    // IS_FREE_TOOLS still holds what ShowPop found. The prop is taken only now, just before the
    // reward, and no watched ad is reported for it.
    if (IS_FREE_TOOLS) {
      TakeFreeProp();
    } else {
      Events().SeeAdsEvent(TumbloEventType::Event_SeeRewardAds, adsId);
    }
    Events().AddAdsUseToolsSuccess(showType, adsId);
  }
  // Comes after the reports, because closing may bring up the waiting spin offer and change
  // showType.
  Grant();
  RewradVideoAdsManager::GetInstance().LoadAds();
}

// Relies on FillMoreSlot having disabled the button when no free prop is held; nothing is checked
// again here.
void FloatPopCtrl::ClickUseToolsToMoreSlot() {
  TakeFreeProp();
  Grant();
}

void FloatPopCtrl::ClickCashBuyBalls() {
  BuyWithCash({Rules().baseBallCashWorth, Rules().maxBuyCountOneDay, EXTRA_BALLS_BUY_CHANCES,
               TumbloEventType::Event_PopUI_ExtraBalls_Buy, TumbloRRCtrl::CashBuyBallsRewardReport},
              *ExtraBallsObj);
}

void FloatPopCtrl::ClickCashBuyTools() {
  BuyWithCash({Rules().basePropsCashWorth, Rules().maxBuyPropsCountOneDay, CASH_BUY_TOOLS_Use,
               TumbloEventType::Event_PopUI_Tools_Buy, TumbloRRCtrl::CashBuyToolsRewardReport},
              *TOOLS_BG);
}

// Tests the cash first and the day's limit second, and changes nothing in the wallet or the count
// until both have passed. Only then is the purchase counted, reported, paid for and granted.
void FloatPopCtrl::BuyWithCash(const CashOffer& offer, const Node& panel) {
  TumbloAssetsCtrl& wallet = TumbloAssetsCtrl::Instance();
  if (wallet.GetAssets(TumbloConfig::COMMON_REWARD_Cash) < offer.price) {
    Events().UIActionEvent(offer.event, "false");
    return TumbloToastCtrl::Instance().ShowToast("Your coins is not enough！\nPlease use your free chances！");
  }
  const int left = offer.bought.Left(offer.daily_limit);
  // Shows what remains after this purchase: 3 left becomes 2, and the lower bound keeps 0 from
  // turning into -1 when the limit is already reached.
  panel.Child<Text>("cashbuychange")->SetNumber(std::max(left - 1, 0));
  if (left == 0) return TumbloToastCtrl::Instance().ShowToast("Today's purchases are over！");

  offer.bought.Add();
  Events().UIActionEvent(offer.event, "true");
  offer.report();
  wallet.AssetsChanges(TumbloConfig::COMMON_REWARD_Cash, offer.price, false);
  Grant();
}

// Needs a product in toolsMoneyProducrData, so the button must stay hidden until ShowPack has
// shown it.
void FloatPopCtrl::ClickToolsMoneyBuy() { IAPManager::GetInstance().DoBuyProduct(toolsMoneyProducrData->skuId); }

void FloatPopCtrl::ClickBallsMoneyBuy() {
  LogSpending("UserMoneyBall", *ballsMoneyProducrData);
  IAPManager::GetInstance().DoBuyProduct(ballsMoneyProducrData->skuId);
}

// The reward comes first: ClosePop may set showType to the spin, and the player would then be
// given the wrong thing.
void FloatPopCtrl::Grant() {
  GetReward(showType);
  ClosePop();
}

void FloatPopCtrl::ClosePop() {
  // Must be cleared before the call to ShowPop below, which would otherwise take the pop-up for
  // open and only put the spin offer off again.
  ISSHOWING = false;
  Object().SetActive(false);
  // Reading the flag also clears it, so closing the spin offer does not bring it up once more.
  if (std::exchange(CloseShowMoreSlots, false)) ShowPop(TumbloConfig::FLOAT_REWARD_MoreSlot);
}

}  // namespace tumblo
