// Brings the app from launch to the login: the device, the network, the SDKs, the main loop.
#pragma once

#include <memory>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/core/looper.h"

namespace tumblo {

class Launcher : public Component {
 public:
  static void ExitGame();
  // The player's answer to a network error.
  static void NetWorkErrorTip(bool tryAgain);

 private:
  enum class EnumState { Waiting, SDKInit, LooperInit, MainLooper, Error };

  static void SetCommonParam();
  static void DoLogin();

  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override;
  Routine NetCheck();

  EnumState mState = EnumState::Waiting;
  std::unique_ptr<Looper> mLooper;
};

}  // namespace tumblo
