// The launcher's progress: a percentage that creeps towards a target while the game's scene loads behind it. That
// scene takes over at 100. It needs the spinner "process" and the text "processShow" below its object.
#pragma once

#include <string_view>

#include "engine/graphics/text.h"
#include "engine/scene/scene.h"

namespace tumblo {

class LoadingBar : public Component {
 public:
  void StartProcess(std::string_view scene);
  // A lower target holds the bar where it stands.
  void SetTargetProcess(float target) { targetProcess = target; }

 protected:
  void OnAwake() override;

 private:
  void OnUpdate() override;
  void GoGameScene();

  Ref<Node> process;
  Ref<Text> processShow;
  bool PROCESS_Enable = false;
  float nowProcess = 0;
  float targetProcess = 0;
  Ref<SceneLoad> asyncResult;
};

}  // namespace tumblo
