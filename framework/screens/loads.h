// The busy spinner: it covers the screen, with or without a message.
#pragma once

#include <string_view>

#include "engine/graphics/text.h"
#include "framework/screens/ui_service.h"

namespace tumblo {

class Loads : public UIService::UI {
 public:
  // Shows it.
  static Ref<Loads> getInstance() { return ShowScreen<Loads>("Commmon"); }

  void SetLoadingMsg(std::string_view msg);
  void Close() { HideScreen<Loads>(); }

 private:
  void OnCreate() override;
  void cirRotate();

  Ref<Text> msginfo;
  Ref<Node> cir;
};

}  // namespace tumblo
