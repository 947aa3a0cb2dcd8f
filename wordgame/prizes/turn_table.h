// A prize wheel. Its button "StartBtn" spins "RollPanel" clockwise, and it comes to rest on a result drawn at random.
#pragma once

#include "engine/scene/node.h"

namespace tumblo {

class TurnTable : public Component {
 public:
  // How far the wheel stands turned for each result. The first and the last are never drawn.
  static constexpr int END_PosZ[] = {-1, 360, 41, 77, 108, 141, 180, 221, 255, 288, 320};

  // Nothing happens during a spin.
  void StartTurnWheel();
  bool IsSpinning() const { return curState != RollState::None; }
  // From 1 to 9; 0 before the first spin.
  int RollID() const { return rollID; }
  // How far it stands turned, from 0 up to 360.
  float GetTempAngle() const;

 private:
  enum class RollState { None, SpeedUp, SpeedDown, LerpResult };

  void OnAwake() override;
  void OnUpdate() override;
  void SpeedUp(float seconds);
  void SpeedDown(float seconds);
  void LerpResult(float seconds);

  Ref<Node> RollPanel;
  RollState curState = RollState::None;
  int rollID = 0;
  float addSpeedAllTime = 0;
  int downNowSpeed = 0;
  float degrees_left_ = 0;  // of the last stretch
};

}  // namespace tumblo
