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
  BindSwitch("Sfx", TumbloConfig::SOUND_ENABLE, TumbloConfig::PRE_SOUND_ENABLE_NAME);
  BindSwitch("Vib", TumbloConfig::VIBRATE_ENABLE, TumbloConfig::PRE_VIBRATE_ENABLE_NAME);
  BindLink("Teams", TumbloEventType::Event_Setting_TeamService, GameConfig::TEAM_SERVICE_URL);
  BindLink("Policy", TumbloEventType::Event_Setting_PrivacyPolicy, GameConfig::PRIVACY_POLICY_URL);
  for (const auto& [row, key] : {std::pair{"Sfx", "Setting_Sound"},
                                 {"Vibration", "Setting_Vibration"},
                                 {"Teams", "Setting_Teams"},
                                 {"Policy", "Setting_Policy"}}) {
    screen->Child("Middle")->Child(row)->Child<Text>("Text")->SetText(Lanuage::getValue(key));
  }
}

void TumbloSettingCtrl::BindSwitch(const std::string& name, bool& setting, const char* stored_key) {
  const auto show = [on = _this->Child(name + "On"), off = _this->Child(name + "Off"), &setting] {
    on->SetActive(setting);
    off->SetActive(!setting);
  };
  const Action flip = {this, [show, &setting, stored_key] {
                         setting = !setting;
                         Prefs::SetInt(stored_key, setting);
                         show();
                       }};
  _this->OnClick(name + "On", flip);
  _this->OnClick(name + "Off", flip);
  show();
}

void TumbloSettingCtrl::BindLink(const char* name, const char* event, const std::string& address) {
  _this->OnClick(name, {this, [event, address] {
                          TumbloEventReport::Instance().UIActionEvent(event);
                          Browser::Open(address);
                        }});
}

void TumbloSettingCtrl::ShowSettingUI() {
  TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_Setting);
  SetEnable(true);
}

}  // namespace tumblo
