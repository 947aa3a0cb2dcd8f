// The choice of a new picture for the player, which is uploaded and then set on the account.
#pragma once

#include "engine/graphics/sprite.h"
#include "framework/screens/ui_service.h"
#include "online/http/request.h"
#include "protocol/account.h"
#include "protocol/profile.h"

namespace tumblo {

class EditPhoto : public UIService::UI {
 public:
  static constexpr char kUploadPath[] = "/media/upload";

 private:
  void OnCreate() override;
  void SelectPhoto(Ref<Node> photo);
  void ConfirmPhoto();
  void OnUploaded(bool delivered, const std::string& reply);
  void EditProfileCall(const Outcome<PlayerInfo>& outcome);

  Sprite chosen_;
  bool isConfirming = false;  // through both requests
};

}  // namespace tumblo
