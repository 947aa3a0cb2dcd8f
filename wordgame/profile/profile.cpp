/*
 * Shows the player's details and amounts, and opens the picture, edit and cash-out screens. The
 * details are read from PlayerInfoManager by InitPlayer, at creation and after an edit; the
 * amounts keep themselves current through the listeners that Follow registers. An edit made on
 * another screen comes in through TakeEdited.
 */
#include "wordgame/profile/profile.h"

#include "framework/pictures/async_image_download.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/notch.h"
#include "wordgame/home/navigation.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/profile/edit_photo.h"
#include "wordgame/profile/edit_profile.h"
#include "wordgame/redeem/cash_out.h"
#include "wordgame/word_zone.h"

namespace tumblo {

void Profile::OnCreate() {
  layer = Layer::ChessUILayer;
  OnClick("Player/photoMask", [] { ShowScreen<EditPhoto>(); });
  OnClick("editprofile", {this, &Profile::OpenEditProfile});
  OnClick("docash", {this, &Profile::HowCash});
  OnClick("Rules/closerules", {this, [this] { SetRuleState(false); }});
  OnClick("how", {this, [this] {
                    LogEventManager::Instance().UIActionEvent(LogEventType::Profile_Click_CashRule);
                    SetRuleState(true);
                  }});

  balance_.Bind(Child("Buttom/Buttom"), Child<Text>("tip"), Child("cashmask"), {-70, -140, -180, -215, -270});
  balance_.SetProportion(WordZone::paypalData.OrDefault());
  InitPlayer();
  // The first InitInfo has to come before this, as it forgets the listeners of Cash, Gold and
  // Intelligence; InitLevel does the same to those of Level at each call.
  Follow(GameCurrencyType::Cash, "Buttom/diamond");
  Follow(GameCurrencyType::Gold, "Buttom/token");
  Follow(GameCurrencyType::Intelligence, "Buttom/combo");
  Follow(GameCurrencyType::Level, "Buttom/level");
  MoveBelowNotch(Child("Top"));
}

void Profile::TakeEdited(const PlayerInfo& player) {
  // The manager takes the record first, because InitPlayer reads it from there. The amounts need
  // no call here: the refresh tells their listeners.
  PlayerInfoManager::Instance().RefreshPlayer(player);
  if (const Ref<Profile> screen = FindScreen<Profile>()) screen->InitPlayer();
}

void Profile::InitPlayer() {
  const PlayerInfo& player = PlayerInfoManager::Instance().GetPlayer();
  AsyncImageDownload::Instance().SetAsyncHeadImage(player.avatar, Child<Image>("headImg"));
  Child<Text>("playername")->SetText(player.name);
  Child<Text>("playerid")->SetNumber(player.uid);
}

void Profile::Follow(GameCurrencyType type, const char* text_path) {
  // The lambda holds the text it found, so the path is looked up once and not at each change.
  const auto show = [type, text = Child<Text>(text_path)](int amount) {
    type == GameCurrencyType::Cash ? text->SetText(PlayZone::KeepTwoNumber(amount)) : text->SetNumber(amount);
  };
  PlayerInfoManager::Instance().RegistChangeAction(type, {this, show});
  // Registering does not call the listener, so the present amount is shown by hand; the text would
  // otherwise wait for the next change.
  show(PlayerInfoManager::Instance().GetGameCurrency(type));
}

void Profile::SetRuleState(bool shown) {
  Child("Rules")->SetActive(shown);
  // The navigation bar is a screen of its own, so its mask is switched along with the rules, if
  // the bar exists.
  if (const Ref<Navigation> bar = FindScreen<Navigation>()) bar->SetBtnMask(shown);
}

void Profile::OpenEditProfile() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Profile_Click_Edit);
  // Set before the form opens, so that closing it brings back Profile and Navigation, the two
  // screens hidden below.
  EditProfile::FROM_UI = EditProfile::From::Profile;
  ShowScreen<EditProfile>();
  LogEventManager::Instance().UIShowEvent(LogEventType::ShowEditProfile);
  HideScreen<Profile>();
  HideScreen<Navigation>();
}

void Profile::HowCash() {
  LogEventManager::Instance().UIActionEvent(LogEventType::Profile_Click_CashOut);
  ShowScreen<CashOut>();
}

}  // namespace tumblo
