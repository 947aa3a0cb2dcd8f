// The notice that covers the game while the socket link is being restored.
#pragma once

#include <string_view>

#include "engine/graphics/text.h"
#include "framework/screens/ui_service.h"
#include "framework/timing/game_util.h"

namespace tumblo {

class TipReconnect : public UIService::UI {
 public:
  // Shows it.
  static Ref<TipReconnect> getInstance() { return ShowScreen<TipReconnect>("Common"); }

  void ShowMsg(std::string_view msg) { tipText->SetText(msg); }
  // Shows a last word for two seconds.
  void CloseMsg(std::string_view msg) {
    ShowMsg(msg);
    GameUtil::Delay(2, {this, &TipReconnect::Close});
  }
  void Close() { HideScreen<TipReconnect>(); }

 private:
  void OnCreate() override {
    layer = Layer::ChessPopTipLayer;
    tipText = Child<Text>("tipText");
  }

  Ref<Text> tipText;
};

}  // namespace tumblo
