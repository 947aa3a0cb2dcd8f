// Shares room invitations and pictures through the app's activity, and hears of its logins and purchases.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace tumblo {

class AndroidUtil : public Component {
 public:
  using Receiver = Callback<const std::string&>;

  Receiver on_login;
  Receiver on_login_error;
  Receiver on_purchase;
  Receiver on_purchase_failure;

  // Nothing is shared while the settings give no link.
  void Share(std::string_view title, std::string_view description, int type) const;
  void SharePlay(std::string_view room, std::string_view rules, int type) const;
  void ShareDDZPlay(std::string_view room, std::string_view rules, int type) const;

  void ShareImage(std::string png, int type) const;
  // Those pixels of the screen, once the frame has been drawn.
  void ShareImage(Rect pixels);

 private:
  void OnAwake() override;
  void OnDisable() override;

  Routine CaptureAndShare(Rect pixels) const;
  void WeChatLoginCallBack(const std::string& text) { HearOfLogin(on_login, text); }
  void WeChatLoginError(const std::string& text) { HearOfLogin(on_login_error, text); }
  void PurchaseSuccess(const std::string& text) { on_purchase(text); }
  void PurchaseFailure(const std::string& text) { on_purchase_failure(text); }
  static void HearOfLogin(const Receiver& receiver, const std::string& text);
};

}  // namespace tumblo
