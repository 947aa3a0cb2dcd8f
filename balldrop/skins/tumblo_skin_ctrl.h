// The balls' skins: their pictures, which are its children, and the one that the player has chosen.
#pragma once

#include "engine/scene/component.h"

namespace tumblo {

class TumbloSkinCtrl : public Component {
 public:
  static inline Ref<TumbloSkinCtrl> Instance;

  // Takes up the stored choice.
  void InitBallSkin();
  // Stores TumbloConfig::BALL_SKIN_NAME and makes its picture the balls'. A skin without one becomes the default.
  void ReplaceBallSkin();

 private:
  void OnAwake() override { Instance = this; }
};

}  // namespace tumblo
