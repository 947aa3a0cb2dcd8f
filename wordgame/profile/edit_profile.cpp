/*
 * Sends the player's edited details to the server and leads back to the screens the form was
 * opened from. SaveProfile posts the three fields together, and EditProfileCall takes the record
 * that comes back and closes the form. Close chooses the screens by FROM_UI, which the opener sets
 * beforehand.
 */
#include "wordgame/profile/edit_profile.h"

#include "engine/ui/input_field.h"
#include "online/events/log_event_manager.h"
#include "protocol/profile.h"
#include "wordgame/common/notch.h"
#include "wordgame/common/routes.h"
#include "wordgame/profile/profile.h"
#include "wordgame/rewards/currency_tip.h"

namespace tumblo {

void EditProfile::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("Top/back", {this, &EditProfile::Close});
  OnClick("Top/save", {this, &EditProfile::SaveProfile});
  MoveBelowNotch(Child("Top"));
}

void EditProfile::SaveProfile() {
  LogEventManager::Instance().UIActionEvent(LogEventType::EditProfile_Click_Save);
  // The texts go out as they stand in the fields, empty ones included.
  const EditProfileBody body{.name = Child<InputField>("nameInput")->GetText(),
                             .phoneNumber = Child<InputField>("phoneInput")->GetText(),
                             .email = Child<InputField>("emailInput")->GetText()};
  Request<PlayerInfo>("/account/modify", body).Send({this, &EditProfile::EditProfileCall});
}

void EditProfile::EditProfileCall(const Outcome<PlayerInfo>& outcome) {
  // After a failure the form stays open with what was typed, ready to be saved again.
  if (!outcome.Ok()) return;
  // Comes before Close, so that a Profile screen brought back by it already has the new details.
  Profile::TakeEdited(outcome.data);
  CurrencyTip::GetInstance()->SetTip("Edit Profile Success");
  // The player may have left already, and gone on to another screen.
  if (IsShowing()) Close();
}

void EditProfile::Close() {
  // FROM_UI is static and keeps its last value, so each way into the form has to set it, or
  // closing leads to where an earlier visit began.
  switch (FROM_UI) {
    case From::HomeSettings:
      ShowAgain({"Home", "Navigation", "Setting"});
      break;
    case From::GameSettings:
      ShowAgain({"MainGame", "Setting"});
      break;
    case From::GradeSettings:
      ShowAgain({"UpGrade", "Setting"});
      break;
    case From::Profile:
      ShowAgain({"Profile", "Navigation"});
      break;
  }
  HideScreen<EditProfile>();
}

}  // namespace tumblo
