/*
 * Spins the wheel through the states of RollState, moved on by OnUpdate with each frame's time.
 * The result is drawn before the wheel moves, and the spin is then steered to it: SpeedUp runs for
 * a fixed time, SpeedDown slows and waits for the right distance, and LerpResult eases out the
 * rest. Rotation is negative throughout, and GetTempAngle turns it into a positive angle within
 * one circle.
 */
#include "wordgame/prizes/turn_table.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/core/looper.h"

namespace tumblo {
namespace {

constexpr float CIRCLE = 360;
// The last stretch begins this far before the stop, or up to kStretchSlack less.
constexpr float LERP_END_ANGLE = 190;
// At LerpSpeed a frame shorter than 0.1 seconds turns the wheel less than these 10 degrees, so it
// can't step over the window. A longer one may, and the wheel then goes round once more.
constexpr float kStretchSlack = 10;

// Degrees a second.
constexpr int MaxSpeed = 1000;
constexpr int LerpSpeed = 100;
constexpr int ONCE_Down = 10;  // lost with every frame

constexpr float accelerateTime = 1;
constexpr float SPEED_UP_TIME = 3;

// Rounding down brings negative angles into the circle too: -30 becomes 330, and 400 becomes 40.
float WithinCircle(float degrees) { return degrees - CIRCLE * std::floor(degrees / CIRCLE); }

int GetRandomID() { return Random::Range(1, 10); }

}  // namespace

TEMPLATE_COMPONENT(TurnTable);

void TurnTable::OnAwake() {
  RollPanel = Object().Child("RollPanel");
  Object().OnClick("StartBtn", {this, &TurnTable::StartTurnWheel});
}

float TurnTable::GetTempAngle() const { return WithinCircle(-RollPanel->Rotation()); }

void TurnTable::StartTurnWheel() {
  if (IsSpinning()) return;
  rollID = GetRandomID();
  addSpeedAllTime = 0;
  downNowSpeed = MaxSpeed;
  curState = RollState::SpeedUp;
  Looper::Log("rollID: {} endAngle: {}", rollID, END_PosZ[rollID]);
}

void TurnTable::OnUpdate() {
  switch (curState) {
    case RollState::SpeedUp:
      return SpeedUp(Time::Delta());
    case RollState::SpeedDown:
      return SpeedDown(Time::Delta());
    case RollState::LerpResult:
      return LerpResult(Time::Delta());
    case RollState::None:
      return;
  }
}

void TurnTable::SpeedUp(float seconds) {
  addSpeedAllTime += seconds;
  // The speed grows evenly over accelerateTime and then stays at MaxSpeed: 500 degrees a second
  // after half a second, 1000 from one second on.
  RollPanel->Rotate(-std::min(addSpeedAllTime / accelerateTime, 1.f) * MaxSpeed * seconds);
  if (addSpeedAllTime >= SPEED_UP_TIME) curState = RollState::SpeedDown;
}

void TurnTable::SpeedDown(float seconds) {
  RollPanel->Rotate(-static_cast<float>(downNowSpeed) * seconds);
  if (downNowSpeed > LerpSpeed) {
    downNowSpeed -= ONCE_Down;
    return;
  }
  // For rollID 3 the stop is at 77. With the wheel at 250, 77 - 250 = -173, which is 187 within
  // the circle; that lies between 180 and 190, so the last stretch begins.
  degrees_left_ = WithinCircle(static_cast<float>(END_PosZ[rollID]) - GetTempAngle());
  if (degrees_left_ < LERP_END_ANGLE && degrees_left_ > LERP_END_ANGLE - kStretchSlack)
    curState = RollState::LerpResult;
}

void TurnTable::LerpResult(float seconds) {
  // Turns a share of what is left, so the wheel slows as it nears the stop. The cap keeps a frame
  // longer than a second from turning past it. The spin ends with at most one degree left.
  const float turn = degrees_left_ * std::min(seconds, 1.f);
  RollPanel->Rotate(-turn);
  degrees_left_ -= turn;
  if (degrees_left_ <= 1) curState = RollState::None;
}

}  // namespace tumblo
