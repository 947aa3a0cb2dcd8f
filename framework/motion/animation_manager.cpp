#include "framework/motion/animation_manager.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "framework/timing/game_util.h"

namespace tumblo {
namespace {

constexpr float SloshTime = 0.1f;
constexpr float SloshSpace = 20;
constexpr float kSloshStagger = 0.05f;
constexpr float fillScaleTime = 0.3f;
constexpr float delayFillTime = 0.1f;
constexpr float kFillStartScale = 0.2f;

struct Axis {
  float Vec2::*coordinate;
  Tween& (*move)(Ref<Node>, float to, float seconds);
  void (Node::*set)(float);
};

constexpr Axis kAcross{&Vec2::x, Tween::MoveX, &Node::SetX};
constexpr Axis kUpright{&Vec2::y, Tween::MoveY, &Node::SetY};

void Slosh(const Axis& axis, Ref<Node> object, int rest, int cycles) {
  const auto centre = static_cast<float>(rest);
  const Action go_on{object, [=] {
                       if (cycles > 1) return Slosh(axis, object, rest, cycles - 1);
                       ((*object).*axis.set)(centre);
                     }};
  const Action swing_back{object, [=] { axis.move(object, centre - SloshSpace, 2 * SloshTime).OnComplete(go_on); }};
  axis.move(object, centre + SloshSpace, SloshTime).OnComplete(swing_back);
}

void SloshInPlace(const Axis& axis, Ref<Node> object, int cycles) {
  if (object) Slosh(axis, object, static_cast<int>(object->Position().*axis.coordinate), cycles);
}

void SloshInTurn(const Axis& axis, std::vector<Ref<Node>> objects, int cycles) {
  const auto count = static_cast<int>(objects.size());
  GameUtil::DelayLoop(count, kSloshStagger, {kNoOwner, [=](int i) { SloshInPlace(axis, objects[i], cycles); }});
}

}  // namespace

void AnimationManager::DoCyclicSlosh_X(std::vector<Ref<Node>> objects, int count) {
  SloshInTurn(kAcross, std::move(objects), count);
}

void AnimationManager::DoCyclicSlosh_Y(std::vector<Ref<Node>> objects, int count) {
  SloshInTurn(kUpright, std::move(objects), count);
}

void AnimationManager::OnceSloshX(Ref<Node> object, int x0, int done, int cycles) {
  Slosh(kAcross, object, x0, cycles - done);
}

void AnimationManager::OnceSloshY(Ref<Node> object, int y0, int done, int cycles) {
  Slosh(kUpright, object, y0, cycles - done);
}

void AnimationManager::DoFillBlock(std::vector<LetterCell> cells, std::string word) {
  const auto count = static_cast<int>(std::min(cells.size(), word.size()));
  GameUtil::DelayLoop(count, delayFillTime, {kNoOwner, [=](int i) { OnceFillBlock(cells[i], word.substr(i, 1)); }});
}

void AnimationManager::OnceFillBlock(LetterCell cell, std::string letter) {
  if (!cell.character || !cell.highlight) return;
  cell.character->Object().SetScale(kFillStartScale);
  cell.highlight->SetScale(kFillStartScale);
  Tween::Scale(cell.highlight, 1, fillScaleTime);
  GameUtil::Delay(delayFillTime, {cell.character, [=] {
                                    cell.character->SetText(letter);
                                    Tween::Scale(cell.character->Object(), 1, fillScaleTime);
                                  }});
}

void AnimationManager::DoGreatAnimation(Ref<Node> object, Vec2 start, Vec2 end, float time) {
  object->SetPosition(start);
  object->SetScale(3);
  object->SetActive(true);
  Tween::Move(object, end, time);
  Tween::Scale(object, 1, time);
}

void AnimationManager::New_SlotsDoLocalMove(Ref<Node> object, int number) {
  GameUtil::DelayLoop(number, 0.02f, {object, [object](int) { SloshInPlace(kUpright, object, 2); }});
}

void AnimationManager::New_SlotsMove(Ref<Node> object, Vec2 position, float time) {
  Tween::Move(object, position, time);
}

void AnimationManager::More_DoLocalMove(Ref<Node> rect, float x, float seconds, bool snapping) {
  Tween::MoveAnchored(rect, {x, 0}, seconds, snapping);
}

}  // namespace tumblo
