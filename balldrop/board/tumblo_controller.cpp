/*
 * Sets up the game scene and links its parts, then keeps its timers running. OnAwake finds the
 * parts; OnStart binds the screens, wires the callbacks and fills the board, either fresh after a
 * login or from what the last scene saved. From then on OnUpdate counts down props and sends the
 * peg income at intervals, while new server configs arrive through RefreshBaseConfig. Rewards go
 * to rewards_, to which most of the callbacks lead directly.
 */
#include "balldrop/board/tumblo_controller.h"

#include "balldrop/config/tumblo_b_config_ctrl.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/dialogs/tumblo_up_version_ctrl.h"
#include "balldrop/dialogs/tumblo_wel_ok_ui.h"
#include "balldrop/effects/effect_controller.h"
#include "balldrop/fruits/tumblo_c_fruits_ctrl.h"
#include "balldrop/menus/tumblo_m_games_ctrl.h"
#include "balldrop/menus/tumblo_more_ctrl.h"
#include "balldrop/menus/tumblo_rate_ctrl.h"
#include "balldrop/menus/tumblo_setting_ctrl.h"
#include "balldrop/pools/fruit_sprite_aggregate.h"
#include "balldrop/pools/tumblo_pool.h"
#include "balldrop/reports/tumblo_rr_ctrl.h"
#include "balldrop/shops/tumblo_mini_store_ctrl.h"
#include "balldrop/shops/tumblo_store_ctrl.h"
#include "balldrop/shops/tumblo_vip_sub_ctrl.h"
#include "balldrop/skins/tumblo_ball_skin_ctrl.h"
#include "balldrop/skins/tumblo_skin_ctrl.h"
#include "balldrop/slots/tumblo_slots_ui.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "balldrop/themes/tumblo_theme_skin_ctrl.h"
#include "engine/core/clock.h"
#include "engine/io/prefs.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "online/clock/server_now_time.h"

namespace tumblo {
namespace {

constexpr int kTopMargin = 620;
constexpr int kBottomMargin = 550;
constexpr float LOAD_ADS_TIME_SPACE_ALL = 20;

void LoadAds() { RewradVideoAdsManager::GetInstance().LoadAds(); }

// Sets up a screen that this session needs, and otherwise destroys its node without touching the
// screen's instance.
template <class Screen>
void BindIf(bool wanted, Ref<Node> object) {
  if (wanted) {
    Screen::Instance().InitUI(object);
  } else {
    object->Destroy();
  }
}

}  // namespace

TEMPLATE_COMPONENT(TumbloController);

void TumbloController::OnAwake() {
  // Set before anything else, and the parts are looked up here too, so both are ready when OnStart
  // begins.
  Instance = this;
  const Node& root = Object();
  parts_ = {.pegsController = root.Child<PegsController>("Pegs"),
            .tumbloBallCtrl = root.Child<TumbloBallCtrl>("DropArea"),
            .slotsMoveCtrl = root.Child<TumbloSMoveCtrl>("SlotGate"),
            .bottleController = root.Child<BottleController>("Bottles"),
            .floatRewardCtrl = root.Child<FloatRewardCtrl>("FloatReward"),
            .floatPopCtrl = root.Child<FloatPopCtrl>("FloatPop"),
            .tumbloUserUI = root.Child<TumbloUserUI>("UserUI"),
            .slotsGameCtrl = root.Child<SlotsGameCtrl>("SlotsGame")};
  CloseWhenPopShows = {root.Child("DropGuide")};
}

void TumbloController::OnStart() {
  TumbloSkinCtrl::Instance->InitBallSkin();
  // Has to come before the pegs are created, because they are taken from the pool and use the
  // effects that are set up here.
  BindScreens();
  // Comes before any config is applied: until the bucket row has run its InitCtrl it has no
  // buckets, and a refresh would fill none.
  WireParts();
  TumbloConfig::SLOT_Status = SlotStatus::Ready;
  ReplaceBallSkin();
  parts_.pegsController->InitConfig(kTopMargin, kBottomMargin);

  // Reads and clears the flag in one step, so the first start after a login takes this branch and
  // a later one, after a theme change, restores the saved state.
  if (std::exchange(TumbloConfig::LOGIN_GAME, false)) {
    TumbloWelOKUI::Instance().ShowWelcome();
    RefreshBaseConfig(*TumbloConfig::TumbloServerConfig, true);
    BoardRewards::LoadWhatIsDue();
    // A fresh login has no prop running, so nothing is handed over.
    rewards_.TakeOver({});
    rewards_.GiveWhatIsDue();
  } else {
    OnThemeChangeRefreshBaseConfig();
  }
  // Added after the first fill. Later configs pass false, so buckets that show a reward keep it
  // and the new entries wait in the queue.
  TumbloBConfigCtrl::Instance().applied.Add(
      {this, [this](const TumbloBaseData& data) { RefreshBaseConfig(data, false); }});
  // One load after a second, then the repeating one, which first runs at 20 seconds.
  Invoke("ads", 1, &LoadAds);
  InvokeRepeating("ads", LOAD_ADS_TIME_SPACE_ALL, LOAD_ADS_TIME_SPACE_ALL, &LoadAds);
  // Cleared at the very end, when the screens, the parts and the rewards are in place.
  TumbloThemeCtrl::Instance().CHANGEING = false;
}

void TumbloController::BindScreens() {
  const Node& root = Object();
  TumbloTipCtrl::Instance().InitUI(root.Child("tipObj"));
  // Here and for the two other optional screens, the flag decides between setting the screen up
  // and removing its node.
  BindIf<TumbloUpVersionCtrl>(TumbloConfig::APP_CAN_UP_NEW_VERSION, root.Child("UpVersionObj"));
  TumbloPool::Instance().InitPool(root.Child("PoolObj"));
  FruitSpriteAggregate::Instance().InitSprites(root.Child("SpriteObj"));
  EffectController::Instance().InitCtrl(root.Child("EffectObj"));
  TumbloToastCtrl::Instance().InitToast(root.Child("ToastObj"));
  tumbloMoreCtrl::Instance().InitUI(root.Child("MoreUIObj"));
  TumbloCFruitsCtrl::Instance().InitUI(root.Child("CollectFruitsUIObj"));
  TumbloSettingCtrl::Instance().InitUI(root.Child("SettingUIObj"));
  TumbloStoreCtrl::Instance().InitUI(root.Child("StoreUIObj"));
  TumbloVipSubCtrl::Instance().InitUI(root.Child("VipUIObj"));
  TumbloBallSkinCtrl::Instance().InitUI(root.Child("BallSkinUIObj"));
  TumbloThemeSkinCtrl::Instance().InitUI(root.Child("ThemeSkinUIObj"));
  BindIf<TumbloRateCtrl>(TumbloConfig::CAN_RATE, root.Child("RateUIObj"));
  BindIf<TumbloMGamesCtrl>(PlayZone::showPromo, root.Child("MGamesUIObj"));
  TumbloWelOKUI::Instance().InitUI(root.Child("WelOKUIObj"));
  TumbloMiniStoreCtrl::Instance().InitUI(root.Child("MiniStoreUIObj"));
  TumbloSlotsUI::Instance().InitUI(root.Child("SLOTS"));
}

void TumbloController::WireParts() {
  parts_.slotsGameCtrl->MoreInitSlotGame();
  parts_.slotsGameCtrl->MoreSlotsEnd = {&rewards_, &BoardRewards::MoreSlotsGameEnd};
  parts_.slotsGameCtrl->MoreSlotsWon = {&rewards_, &BoardRewards::ReportMoreSlotsWin};
  parts_.tumbloBallCtrl->DropNotEnoughBall = {this, &TumbloController::GetExtraBalls};
  // Each ball dropped, tapped or free, also refills three or four gaps, or as many as there are.
  parts_.tumbloBallCtrl->DoDropBall = {parts_.pegsController, &PegsController::RandomRangeCreate};
  parts_.slotsMoveCtrl->BallInSlots = {&rewards_, &BoardRewards::StartSlotsGame};
  // Builds the bucket list and ties the buckets to their controller; the next line passes their
  // wins on to the rewards.
  parts_.bottleController->InitCtrl();
  parts_.bottleController->GetBottleReward = {&rewards_, &BoardRewards::GetInBottleReward};
  parts_.floatRewardCtrl->ClickThis = {&rewards_, &BoardRewards::FloatRewardClick};
  parts_.floatPopCtrl->GetReward = {this, [this](const std::string& offer) { rewards_.GetFloatRewards(offer); }};
  parts_.tumbloUserUI->InitData();
  parts_.tumbloUserUI->ClickAddBall = {this, &TumbloController::GetExtraBalls};
  parts_.slotsGameCtrl->InitSlotGame();
  parts_.slotsGameCtrl->SlotsEnd = {&rewards_, &BoardRewards::SlotsGameEnd};
  parts_.slotsGameCtrl->SlotsWon = {&rewards_, &BoardRewards::ReportSlotsWin};
}

// Hands the same config to the floating offer and to the buckets. With nowShow the buckets replace
// what they display; without it, only empty ones take something.
void TumbloController::RefreshBaseConfig(const TumbloBaseData& data, bool nowShow) {
  TumbloConfig::PropsCountdownSeconds = data.propsCountdownSeconds;
  parts_.floatRewardCtrl->SetBaseConfigData(data, nowShow);
  parts_.bottleController->SetBaseConfigData(data, nowShow);
}

void TumbloController::OnThemeChangeRefreshBaseConfig() {
  using Saved = ValueSaveOnThemeChange;
  TumbloConfig::PropsCountdownSeconds = TumbloConfig::TumbloServerConfig->propsCountdownSeconds;
  // Stays empty unless the bubble had been taken when the last scene ended; only then is there a
  // prop to carry on.
  std::optional<PaidProp> running;
  if (Saved::FLOAT_REWARD_STATE == BubbleState::Taken) {
    // The cast cuts off fractions, so 12.8 seconds left become 12.
    running = {Saved::FLOAT_REWARD_SHOW_TYPE, static_cast<int>(Saved::FLOAT_REWARD_TIME_LEFT_Now)};
  }
  rewards_.TakeOver(running);
  // Tells the floating offer whether a prop is still running, which it can't learn from its own
  // saved state here.
  parts_.floatRewardCtrl->OnThemeChangeShow(!running);
  parts_.bottleController->OnThemeChangeShow();
  // A slot type is saved only for some scene changes; without one, no game is started.
  if (Saved::SLOT_TYPE) parts_.slotsGameCtrl->StartSlotGame(false, *Saved::SLOT_TYPE, Saved::SLOT_REWARD_DATA);
  // Waits until the props, the buckets and any slot game are restored, so that what it gives meets
  // a complete board.
  rewards_.GiveWhatIsDue();
}

void TumbloController::OnUpdate() {
  rewards_.CountDownProps(Time::Delta());
  // Counts down in frame time and restarts from the full interval after each report, so any
  // overshoot is not carried over.
  COLLISION_REWARD_REPORT_TIME_Now -= Time::Delta();
  if (COLLISION_REWARD_REPORT_TIME_Now > 0) return;
  COLLISION_REWARD_REPORT_TIME_Now = static_cast<float>(TumbloConfig::REWARD_REPORT_TIME_SPACE);
  TumbloRRCtrl::Instance().CollisionRewardReport();
}

void TumbloController::OnFocus(bool focused) {
  parts_.tumbloUserUI->ApplicationFocus(focused);
  // An app in the background may be ended without another word.
  if (!focused) TumbloRRCtrl::Instance().CollisionRewardReport();
}

void TumbloController::OnQuit() {
  // Stored in server seconds, which don't depend on the device's clock setting.
  Prefs::SetInt(TumbloConfig::USER_LOG_OUT_TIME, ServerNowTime::Instance().GetSeconds());
}

// Shows the free offer a number of times, then the ball packs once. If the limit is 5 and the
// count starts at 0, calls one to five show the offer and the sixth the store.
void TumbloController::GetExtraBalls() {
  const Action offer = {this, [this] { parts_.floatPopCtrl->ShowPop(TumbloConfig::FLOAT_REWARD_ExtraBalls); }};
  if (MINI_STORE_SHOW_BUY_BALLS_index < TumbloConfig::MINI_STORE_SHOW_BALL_BUY_SPACE) {
    ++MINI_STORE_SHOW_BUY_BALLS_index;
    return offer();
  }
  Log::Info("点击五次弹窗");
  // Restarts at 1 and not at 0, so with a limit of 5 four offers follow and the store comes up on
  // every fifth call from then on.
  MINI_STORE_SHOW_BUY_BALLS_index = 1;
  TumbloMiniStoreCtrl::Instance().ShowUI(TumbloMiniStoreCtrl::Shelf::BallPacks, offer);
}

// One switch for the user bar, the slot game and the listed nodes, so that they go and come back
// together.
void TumbloController::SetUserInfoUIEnable(bool enable) {
  parts_.tumbloUserUI->SetEnable(enable);
  parts_.slotsGameCtrl->SetEnable(enable);
  for (const Ref<Node>& object : CloseWhenPopShows) object->SetActive(enable);
}

void TumbloController::ReplaceBallSkin() {
  TumbloSkinCtrl::Instance->ReplaceBallSkin();
  // BALL_SKIN_NAME_NOW is the skin last applied. If it matches the chosen one, the balls in the
  // air are left alone; it is updated only after they have changed.
  if (TumbloConfig::BALL_SKIN_NAME_NOW == TumbloConfig::BALL_SKIN_NAME) return;
  parts_.tumbloBallCtrl->ReplaceSkin();
  TumbloConfig::BALL_SKIN_NAME_NOW = TumbloConfig::BALL_SKIN_NAME;
}

// Each line adds a counter and ties it to one text and one asset. The list isn't cleared first, so
// a second call adds four more.
void TumbloController::GetallCofig(const Node& object) {
  counters_.emplace_back().Follow(object.Child<Text>("ballnumber"), TumbloConfig::COMMON_REWARD_Ball);
  counters_.emplace_back().Follow(object.Child<Text>("toolnumber"), TumbloConfig::COMMON_REWARD_Tools);
  counters_.emplace_back().Follow(object.Child<Text>("txtglods_number"), TumbloConfig::COMMON_REWARD_Token);
  counters_.emplace_back().Follow(object.Child<Text>("txtcase_number"), TumbloConfig::COMMON_REWARD_Cash);
}

void TumbloController::ReplaceGameSkin() {
  TumbloSkinCtrl::Instance->ReplaceBallSkin();
  // Works like the test for the ball skin, but compares theme numbers: the balls in the air change
  // once for each new theme.
  if (TumbloConfig::THEME_USE_NOW_Index == TumbloConfig::THEME_Index) return;
  parts_.tumbloBallCtrl->ReplaceSkin();
  TumbloConfig::THEME_USE_NOW_Index = TumbloConfig::THEME_Index;
}

}  // namespace tumblo
