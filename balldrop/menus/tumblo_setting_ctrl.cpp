/*
 * Binds the settings screen and keeps its two switches in step with the flags in TumbloConfig. A
 * tap changes the flag, stores it and has ShowSwitches redraw both pairs of buttons, so the screen
 * holds no switch state of its own. The two links report the tap and open a page in the browser.
 */
#include "balldrop/menus/tumblo_setting_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "engine/graphics/text.h"
#include "engine/io/prefs.h"
#include "framework/config/game_config.h"
#include "framework/text/lanuage.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"
#include "platform/browser.h"

namespace tumblo {

void TumbloSettingCtrl::InitUI(Ref<Node> screen) {
  _this = screen;
  screen->OnClick("back", {this, &TumbloSettingCtrl::ClickClose});
  // Each button names the present state, so tapping it asks for the opposite: SfxOn turns the
  // sound off.
  SfxOnObj = screen->OnClick("SfxOn", {this, [this] { SetSfx(false); }});
  SfxOffObj = screen->OnClick("SfxOff", {this, [this] { SetSfx(true); }});
  VibOnObj = screen->OnClick("VibOn", {this, [this] { SetVibration(false); }});
  VibOffObj = screen->OnClick("VibOff", {this, [this] { SetVibration(true); }});
  screen->OnClick("Teams", {this, &TumbloSettingCtrl::ClickTeams});
  screen->OnClick("Policy", {this, &TumbloSettingCtrl::ClickPolicy});
  // The flags must already hold the stored choices here, since this class writes them to the store
  // but does not read them back.
  ShowSwitches();
  // Spelling out std::pair in the first row fixes the element type, which lets the other rows be
  // plain braces.
  for (const auto& [row, key] : {std::pair{"Sfx", "Setting_Sound"},
                                 {"Vibration", "Setting_Vibration"},
                                 {"Teams", "Setting_Teams"},
                                 {"Policy", "Setting_Policy"}}) {
    screen->Child("Middle")->Child(row)->Child<Text>("Text")->SetText(Lanuage::getValue(key));
  }
}

void TumbloSettingCtrl::SetSfx(bool open) {
  TumbloConfig::SOUND_ENABLE = open;
  // The store keeps the switch as a number, 1 for on and 0 for off.
  Prefs::SetInt(TumbloConfig::PRE_SOUND_ENABLE_NAME, open);
  ShowSwitches();
}

void TumbloSettingCtrl::SetVibration(bool open) {
  TumbloConfig::VIBRATE_ENABLE = open;
  Prefs::SetInt(TumbloConfig::PRE_VIBRATE_ENABLE_NAME, open);
  ShowSwitches();
}

// Each flag drives both of its buttons with opposite values, so exactly one of a pair is shown.
void TumbloSettingCtrl::ShowSwitches() {
  SfxOnObj->SetActive(TumbloConfig::SOUND_ENABLE);
  SfxOffObj->SetActive(!TumbloConfig::SOUND_ENABLE);
  VibOnObj->SetActive(TumbloConfig::VIBRATE_ENABLE);
  VibOffObj->SetActive(!TumbloConfig::VIBRATE_ENABLE);
}

void TumbloSettingCtrl::ClickTeams() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Setting_TeamService);
  Browser::Open(GameConfig::TEAM_SERVICE_URL);
}

void TumbloSettingCtrl::ClickPolicy() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_Setting_PrivacyPolicy);
  Browser::Open(GameConfig::PRIVACY_POLICY_URL);
}

// Does not redraw the switches, as SetSfx and SetVibration have done so already; a flag changed
// elsewhere would need ShowSwitches as well.
void TumbloSettingCtrl::ShowSettingUI() {
  TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_Setting);
  SetEnable(true);
}

}  // namespace tumblo
