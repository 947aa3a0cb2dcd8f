/*
 * Makes overlays from templates. Opening a foreground one diverts the back key and takes the app's
 * focus; closing it destroys the node and gives the focus back.
 */
#include "platform/desktop/overlay.h"

#include "engine/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/input.h"

namespace tumblo {

Ref<Node> ShowOverlay(std::string_view name) { return Template::Load(fmt::format("Platform/{}", name)).Instantiate(); }

Ref<Node> ForegroundOverlay::Open(std::string_view name, Action on_back) {
  root_ = ShowOverlay(name);
  Input::DivertBackKey({root_, std::move(on_back)});
  Engine::SetFocus(false);
  return root_;
}

void ForegroundOverlay::Close() {
  // Without an open overlay the focus stays untouched.
  if (!root_) return;
  root_->DestroyNow();
  Engine::SetFocus(true);
}

}  // namespace tumblo
