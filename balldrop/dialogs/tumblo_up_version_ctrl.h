// The prompt to update the app. It follows the player from scene to scene until either button ends it for the run;
// a forced one never ends.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

class TumbloUpVersionCtrl : public Singleton<TumbloUpVersionCtrl> {
 public:
  void InitUI(Ref<Node> root);
  // Nothing happens once the prompt has been answered.
  void SetVersionMsg(std::string_view msg, std::string_view upUrl, bool canClose);

 private:
  void Show();
  void ClickOk();
  void ClickCancel();
  void Close();
  void Destroy();

  Ref<Node> _this;
  Ref<Text> content;
  Ref<Node> cancel;
  bool SHOWING = false;
  std::string UpMSG;
  std::string UpURL;
  bool ClickClose = true;
};

}  // namespace tumblo
