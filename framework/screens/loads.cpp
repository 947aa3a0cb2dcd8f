/*
 * Turns a spinner from GameUtil's loop, which OnCreate joins, and shows a message beside it.
 */
#include "framework/screens/loads.h"

#include "engine/core/clock.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr Vec2 normalPos{-350, 0};
constexpr float kDegreesPerSecond = 40;

}  // namespace

void Loads::OnCreate() {
  layer = Layer::ChessPopTipLayer;
  msginfo = Child<Text>("msginfo");
  cir = Child("cir");
  GameUtil::registLoop({this, &Loads::cirRotate});
}

void Loads::cirRotate() {
  // Scaled by the time passed, so that a full turn takes 9 seconds at any frame rate.
  if (cir) cir->Rotate(kDegreesPerSecond * Time::Delta());
}

void Loads::SetLoadingMsg(std::string_view msg) {
  mPrefab->MoveToFront();
  // Without a message the spinner stands at the origin; with one it moves 350 to the left.
  cir->SetPosition(msg.empty() ? Vec2() : normalPos);
  msginfo->SetText(msg);
}

}  // namespace tumblo
