/*
 * Keeps the enabled cameras in a list and searches it from the end, so the view centre is the
 * place of the newest one that is still live.
 */
#include "engine/scene/camera.h"

#include "engine/graphics/display.h"
#include "engine/scene/scene.h"

namespace tumblo {
namespace {

std::vector<Ref<Camera>> cameras;  // in the order in which they were enabled

}  // namespace

TEMPLATE_COMPONENT(Camera);

Vec2 Camera::ViewCentre() {
  const auto current = std::find_if(cameras.rbegin(), cameras.rend(),
                                    [](const Ref<Camera>& camera) { return camera && camera->IsLive(); });
  return current == cameras.rend() ? Vec2() : (*current)->Object().CanvasPosition();
}

void Camera::SetAspect(float aspect) {
  Display::SetWidestAspect(aspect);
  Scene::Canvas().SetSize(Display::CanvasSize());
}

void Camera::OnEnable() {
  // Disabling removes nothing, so entries whose camera is gone are dropped here; removing this one
  // first makes it the newest.
  std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
  cameras.emplace_back(this);
}

}  // namespace tumblo
