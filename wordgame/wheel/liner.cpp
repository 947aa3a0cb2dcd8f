/*
 * Draws a straight bar between a fixed start point and a movable end by stretching and turning one
 * pooled node. The end is set directly through ConnectTwoPoints, or by a loop callback that
 * follows the pointer between StratDraw and StopDraw.
 */
#include "wordgame/wheel/liner.h"

#include "engine/ui/input.h"
#include "framework/resources/pool_manager.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr float LINE_WIDTH = 30;

}  // namespace

Ref<Liner> Liner::Take() {
  PoolManager::Instance().Define<Liner>(ItemStyle::Liner);
  return PoolManager::Instance().GetPrefab<Liner>(ItemStyle::Liner, "Liner");
}

void Liner::InitLiner(Ref<Node> parent, Vec2 posion) {
  mPrefab->SetParent(parent);
  mPrefab->SetPosition(posion);
  thisPosition = posion;
  ConnectTwoPoints(posion);
}

// The loop callback has to go first, or it would keep resizing an item that is back in the pool.
void Liner::Remove() {
  StopDraw();
  PoolManager::Instance().RecoveryPrefab(ItemStyle::Liner, this);
}

void Liner::StratDraw() {
  mouseDownPos = Input::PointerPosition();
  GameUtil::registLoop({this, &Liner::Linering});
}

void Liner::StopDraw() { GameUtil::removeLoop({this, &Liner::Linering}); }

void Liner::Linering() {
  // The pointer's travel since StratDraw is added to the start point, so the line grows from
  // nothing wherever the tile was pressed.
  const Vec2 mouseOffset = Input::PointerPosition() - mouseDownPos;
  ConnectTwoPoints(thisPosition + mouseOffset);
}

// The template's length runs up from its pivot.
void Liner::ConnectTwoPoints(Vec2 endPos) {
  const Vec2 span = endPos - thisPosition;
  mPrefab->SetSize({LINE_WIDTH, span.Length()});
  // A span straight up gives 90 + 270 = 360 degrees, so the template stays upright; one to the
  // right gives 270.
  mPrefab->SetRotation(std::atan2(span.y, span.x) / kRadiansPerDegree + 270);
}

}  // namespace tumblo
