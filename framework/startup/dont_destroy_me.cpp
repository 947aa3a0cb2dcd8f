// <DontDestroyMe/> keeps its object for the whole run, and with it the handling of the back key and of pauses.
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"
#include "framework/startup/game.h"

namespace tumblo {
namespace {

class DontDestroyMe : public Component {
  static void CloseGame(bool exit) {
    if (exit) Engine::Quit();
  }

  void OnAwake() override { Object().KeepAcrossScenes(); }
  void OnPause(bool paused) override { Game::Current().OnPause(paused); }
  void OnUpdate() override {
    if (Input::IsBackHeld()) Game::Current().Ask("Do you really want to log out?", "Log Out", &CloseGame);
  }
};

}  // namespace

TEMPLATE_COMPONENT(DontDestroyMe);

}  // namespace tumblo
