// The toast: a line that hides itself after three seconds.
#pragma once

#include <string_view>

#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

class TumbloToastCtrl : public Singleton<TumbloToastCtrl> {
 public:
  void InitToast(Ref<Node> root);
  // Takes the place of a toast that is showing, and gets the full time.
  void ShowToast(std::string_view describe);
  // Before its time, once what it says no longer holds.
  void Hide();

 private:
  void AutuHide();

  Ref<Node> _this;
  Ref<Text> content;
  float TOAST_SHOW_TIME_Now = 0;
};

}  // namespace tumblo
