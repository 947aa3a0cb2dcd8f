/*
 * Runs the More menu: InitUI binds the panel of the present scene, ShowMoreUI slides it in, and
 * Close_MorePanel slides it out and hides it once the slide is over. Picking a screen hides the
 * panel at once, without a slide, and screens such as the settings return through ShowMoreUI. Two
 * flags remember whether the promotion and the ball skins' products have arrived; until then a tap
 * on those rows leaves the menu open.
 */
#include "balldrop/menus/tumblo_more_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/fruits/tumblo_c_fruits_ctrl.h"
#include "balldrop/menus/tumblo_m_games_ctrl.h"
#include "balldrop/menus/tumblo_setting_ctrl.h"
#include "balldrop/shops/catalogue.h"
#include "balldrop/shops/tumblo_store_ctrl.h"
#include "balldrop/shops/tumblo_vip_sub_ctrl.h"
#include "balldrop/skins/tumblo_ball_skin_ctrl.h"
#include "balldrop/slots/tumblo_slots_ui.h"
#include "balldrop/themes/tumblo_theme_skin_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/io/web.h"
#include "engine/motion/tween.h"
#include "framework/config/game_config.h"
#include "framework/motion/animation_manager.h"
#include "framework/startup/phone_info.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"
#include "online/promotion/diversion_app_ctrl.h"
#include "platform/browser.h"

namespace tumblo {
namespace {

constexpr float Move_End = -250;
constexpr float Move_Start = 250;
// Shared by the slide, the dimming and the wait before hiding, so the panel is not switched off
// while it still moves.
constexpr float Move_Timer = 0.5f;

void ReportTap(const char* event) { TumbloEventReport::Instance().UIActionEvent(event); }

// Only the body is percent-encoded: its spaces and line breaks cannot stand in a URI, while the
// question mark, ampersand and equals signs around it must stay separators.
std::string ContactAddress(int user_id) {
  const std::string body = fmt::format(
      "To The Developer Team!\n\n\n\n\n\n"
      "------PLEASE DO NOT DELETE THE FOLLOWING------\nVersion:{}\nUserID:{}\n{}:{}\n------OVER------",
      PhoneInfo::GetAppVersion(), user_id, PhoneInfo::GetPlatform(), PhoneInfo::GetSystem());
  return fmt::format("{}?subject=Tumblo&body={}", GameConfig::settings.pages.contact, Web::PercentEncode(body));
}

}  // namespace

void tumbloMoreCtrl::InitUI(Ref<Node> panel) {
  _this = panel;
  dim_ = panel->Child("dim");
  back_ = panel->OnClick("BtnBack", {this, &tumbloMoreCtrl::Close_MorePanel})->Get<Button>();
  panel->OnClick("Vip", {this, &tumbloMoreCtrl::ClickVip});
  panel->OnClick("Slots", [] { TumbloSlotsUI::Instance().ShowSlotUI(); });
  panel->OnClick("Shop", {this, &tumbloMoreCtrl::ClickShop});
  panel->OnClick("BallSkin", {this, &tumbloMoreCtrl::ClickBallSkin});
  panel->OnClick("ThemeSkin", {this, &tumbloMoreCtrl::ClickThemeSkin});
  panel->OnClick("Fruits", {this, &tumbloMoreCtrl::ClickFruits});
  panel->OnClick("Setting", {this, &tumbloMoreCtrl::ClickSettings});
  panel->OnClick("message", {this, &tumbloMoreCtrl::ClickMessage});
  // Without promotion the row is removed and no callback is set, and ShowMoreUI does not ask the
  // server either.
  if (PlayZone::showPromo) {
    panel->OnClick("mgames", {this, &tumbloMoreCtrl::ClickMGames});
    DiversionAppCtrl::Instance().LoadSuccess = {this, &tumbloMoreCtrl::SetAppData};
  } else {
    panel->Child("mgames")->Destroy();
  }

  const int user_id = TumbloAssetsCtrl::Instance().GetUserId();
  // Built once for the scene, so the message carries the user id as it was at this moment.
  EMAIL_URI = ContactAddress(user_id);
  panel->Child<Text>("userid")->SetText(fmt::format("ID:{}", user_id));
  const Ref<Text> version = panel->Child<Text>("txtCurVersion");
  version->SetText(fmt::format("当前版本:{}", PhoneInfo::GetAppVersion()));
  version->SetEnabled(TumbloConfig::devVersion);
  // The controller outlives the scene, so without this reset the flags would claim that a new
  // scene's screens already have their data.
  hasMoreAppData = BALL_SKINS_DATA = false;
}

void tumbloMoreCtrl::ShowMoreUI() {
  TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_More);
  // When the menu is reopened within half a second of closing, the pending hide would otherwise
  // switch off the panel that has just been shown.
  if (hiding_) hiding_->Stop();
  // Close_MorePanel left this button disabled.
  back_->SetEnabled(true);
  SetEnable(true);
  AnimationManager::More_DoLocalMove(_this, Move_Start, Move_Timer, true);
  Tween::Fade(dim_, 1, Move_Timer);
  // Asked again at each opening until a promotion has arrived.
  if (PlayZone::showPromo && !hasMoreAppData) DiversionAppCtrl::Instance().GetServerData();
}

void tumbloMoreCtrl::Close_MorePanel() {
  // A second tap during the slide would start a second wait, and hiding_ could then stop only the
  // later one.
  back_->SetEnabled(false);
  AnimationManager::More_DoLocalMove(_this, Move_End, Move_Timer, true);
  Tween::Fade(dim_, 0, Move_Timer);
  hiding_ = After(Move_Timer, {_this, [this] { SetEnable(false); }});
}

void tumbloMoreCtrl::ClickVip() {
  // The menu stays when the screen does not open, so the player always has something to go on
  // from.
  if (TumbloVipSubCtrl::Instance().Open(true)) SetEnable(false);
}

void tumbloMoreCtrl::ClickShop() {
  ReportTap(TumbloEventType::Event_More_Shop);
  if (TumbloStoreCtrl::Instance().Open(true)) SetEnable(false);
}

void tumbloMoreCtrl::ClickBallSkin() {
  ReportTap(TumbloEventType::Event_More_BallSkins);
  if (!BALL_SKINS_DATA) {
    const auto catalogue = CatalogueOrFetch();
    // The flag stays false and the menu stays open, so a later tap tries again. Once the products
    // are handed over, they are not set again until InitUI clears the flag.
    if (!catalogue) return;
    BALL_SKINS_DATA = true;
    TumbloBallSkinCtrl::Instance().SetBallSkinsProduct(catalogue->virtualSkus);
  }
  TumbloBallSkinCtrl::Instance().ShowStoreUI();
  SetEnable(false);
}

void tumbloMoreCtrl::ClickThemeSkin() {
  ReportTap(TumbloEventType::Event_More_ThemeSkins);
  TumbloThemeSkinCtrl::Instance().ShowShopThemeUI();
  SetEnable(false);
}

void tumbloMoreCtrl::ClickFruits() {
  ReportTap(TumbloEventType::Event_More_Fruits);
  TumbloCFruitsCtrl::Instance().ShowColloectFruitsUI(true);
  SetEnable(false);
}

void tumbloMoreCtrl::ClickSettings() {
  ReportTap(TumbloEventType::Event_More_Setting);
  TumbloSettingCtrl::Instance().ShowSettingUI();
  SetEnable(false);
}

void tumbloMoreCtrl::ClickMGames() {
  // With no promotion yet, the tap only asks for it again.
  if (!hasMoreAppData) return DiversionAppCtrl::Instance().GetServerData();
  ReportTap(TumbloEventType::Event_More_InstallGames);
  TumbloMGamesCtrl::Instance().ShowMGamesUI();
  // Must follow ShowMGamesUI: SetAppData passes the list to an active screen only, so in the other
  // order the screen would open without it.
  SetAppData();
  SetEnable(false);
}

// Runs both when the promotion has loaded and when the player opens the list. In the first case
// the screen is often closed, and then only the flag is set; if it is open, its list is refreshed
// in place.
void tumbloMoreCtrl::SetAppData() {
  const Nullable<DiversionData>& promotion = DiversionAppCtrl::Instance().GetData();
  if (!promotion) return;
  hasMoreAppData = true;
  TumbloMGamesCtrl& screen = TumbloMGamesCtrl::Instance();
  if (IsAppList(*promotion) && screen.ActiveSelf()) screen.SetData(promotion->data);
}

void tumbloMoreCtrl::ClickMessage() {
  ReportTap(TumbloEventType::Event_More_ContactUs);
  Browser::Open(EMAIL_URI);
}

}  // namespace tumblo
