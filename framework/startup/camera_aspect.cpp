// <CameraAspect/> keeps the camera on its object from showing more than the shape that the game is designed for.
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "framework/config/game_config.h"

namespace tumblo {
namespace {

class CameraAspect : public Component {
  void OnStart() override { Object().Get<Camera>()->SetAspect(GameConfig::CameraAspect); }
};

}  // namespace

TEMPLATE_COMPONENT(CameraAspect);

}  // namespace tumblo
