/*
 * Lets the player pick one of the pictures on the screen and makes it their avatar. SelectPhoto
 * remembers the sprite, ConfirmPhoto uploads its pixels, OnUploaded puts the returned address on
 * the account, and EditProfileCall passes the new record to Profile. The screen is hidden at
 * confirmation, so both requests finish behind it.
 */
#include "wordgame/profile/edit_photo.h"

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "online/http/http_client.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/profile/profile.h"

namespace tumblo {

void EditPhoto::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("bg/ClosePhoto", [] { HideScreen<EditPhoto>(); });
  OnClick("bg/Confirm", {this, &EditPhoto::ConfirmPhoto});
  for (const Ref<Node>& photo : Child("bg/Middle")->Children()) {
    photo->Get<Button>()->clicked.Add({this, [this, photo] { SelectPhoto(photo); }});
  }
}

void EditPhoto::SelectPhoto(Ref<Node> photo) {
  chosen_ = photo->Get<Image>()->GetSprite();
  const Ref<Node> selectFalg = Child("selectflag");
  // A single marker moves from photo to photo, so the previous choice loses it without further
  // work.
  selectFalg->SetParent(photo);
  selectFalg->SetPosition({0, 0});
  selectFalg->SetActive(true);
}

void EditPhoto::ConfirmPhoto() {
  HideScreen<EditPhoto>();
  // The choice is tested first, so confirming without one does not set isConfirming and block
  // later tries. While a change is under way, another confirmation only hides the screen.
  if (!chosen_ || std::exchange(isConfirming, true)) return;
  HTTPClient::Instance()->UpPhotoPost(kUploadPath, PlayerInfoManager::Instance().GetPlayer().uid, chosen_.Pixels(),
                                      {this, &EditPhoto::OnUploaded});
}

void EditPhoto::OnUploaded(bool delivered, const std::string& reply) {
  const Outcome<UpHeadImgBackData> upload = Request<UpHeadImgBackData>::Judge(delivered, reply);
  // Stays set while the second request runs; a failed upload clears it, so the player can try
  // again.
  isConfirming = upload.Ok();
  if (!upload.Ok()) return;
  Request<PlayerInfo>("/account/modify", EditProfileBody{.avatar = upload.data.imageUrl})
      .Send({this, &EditPhoto::EditProfileCall});
}

void EditPhoto::EditProfileCall(const Outcome<PlayerInfo>& outcome) {
  isConfirming = false;
  if (outcome.Ok()) Profile::TakeEdited(outcome.data);
}

}  // namespace tumblo
