// The base of the debug panels: an object with a text that collects lines, and a close button that hides it.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text.h"
#include "engine/scene/node.h"

namespace tumblo {

class BaseUI : public Tracked {
 public:
  virtual void InitUI(Ref<Node> panel) {
    panel_ = panel;
    debugText = panel->Child<Text>("Debug");
    panel->OnClick("close", {this, [this] { SetUIState(false); }});
  }

  void SetDebugLog(std::string_view text) { debugText->SetText(debugText->GetText() + "\n" + std::string(text)); }
  void ClearDebug() { debugText->SetText(""); }
  void SetUIState(bool show) { panel_->SetActive(show); }

 private:
  Ref<Node> panel_;
  Ref<Text> debugText;
};

}  // namespace tumblo
