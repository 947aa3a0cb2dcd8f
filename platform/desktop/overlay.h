// What the phone would draw over the app.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace tumblo {

// A copy of the template "Platform/<name>", over every scene.
Ref<Node> ShowOverlay(std::string_view name);

// An overlay that stands for another app in front of ours: while it is open, ours has neither focus nor the back key.
class ForegroundOverlay {
 public:
  bool IsOpen() const { return bool(root_); }
  Ref<Node> Open(std::string_view name, Action on_back);
  void Close();

 private:
  Ref<Node> root_;
};

}  // namespace tumblo
