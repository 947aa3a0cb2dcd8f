/*
 * Builds shakes, letter fills and moves out of engine tweens. Nothing is stored here: a running
 * animation lives in its tweens and in what their callbacks have captured. A shake is a chain in
 * which the end of each swing starts the next, and both axes share that code through a small table
 * of operations. Calls return at once, while the motion plays on.
 */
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

// Reads, tweens and sets one coordinate. The three must belong to the same axis, or a shake would
// come to rest on the wrong one.
struct Axis {
  float Vec2::*coordinate;
  Tween& (*move)(Ref<Node>, float to, float seconds);
  void (Node::*set)(float);
};

constexpr Axis kAcross{&Vec2::x, Tween::MoveX, &Node::SetX};
constexpr Axis kUpright{&Vec2::y, Tween::MoveY, &Node::SetY};

// The waits are the tweens' own, so that whoever stops an object's tweens also stops what is still to come: a board
// cell goes back to its pool that way, and may be on another board before the wait is over. So is the wait for an
// object's turn, below.
void Slosh(const Axis& axis, Ref<Node> object, int rest, int cycles) {
  const auto centre = static_cast<float>(rest);
  // Captures by value, since Slosh has returned long before the swing ends. With rest 100 and two
  // cycles the object goes to 120, 80, 120, 80 and is then set to 100. The count is tested after a
  // swing, so a count of 1 or less still gives one.
  const Action go_on{object, [=] {
                       if (cycles > 1) return Slosh(axis, object, rest, cycles - 1);
                       ((*object).*axis.set)(centre);
                     }};
  // The way back spans both sides of the centre, so it gets twice the time; a cycle lasts 0.3
  // seconds.
  const Action swing_back{object, [=] { axis.move(object, centre - SloshSpace, 2 * SloshTime).OnComplete(go_on); }};
  axis.move(object, centre + SloshSpace, SloshTime).OnComplete(swing_back);
}

void SloshInPlace(const Axis& axis, Ref<Node> object, int cycles) {
  // The resting coordinate is cut to a whole number: an object at 12.7 ends at 12.
  if (object) Slosh(axis, object, static_cast<int>(object->Position().*axis.coordinate), cycles);
}

// Each object comes to rest where it stands when its turn comes, which need not be where it stood at the call.
void SloshInTurn(const Axis& axis, const std::vector<Ref<Node>>& objects, int cycles) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Ref<Node> object = objects[i];
    if (!object) continue;
    // An empty timeline serves as the wait: 0.05 seconds for the first object, 0.15 for the third.
    // An empty entry is skipped but keeps its turn.
    Tween::Timeline(object, {}).SetDelay(kSloshStagger * static_cast<float>(i + 1)).OnComplete({object, [=] {
                                                                                                  SloshInPlace(axis,
                                                                                                               object,
                                                                                                               cycles);
                                                                                                }});
  }
}

// Runs from 0.2 at share 0 over 0.6 at one half to full size at 1. The node is tested at every
// step, because the highlight is not the object that carries the tween.
void Grow(Ref<Node> node, float share) {
  if (node) node->SetScale(Lerp(kFillStartScale, 1, share));
}

}  // namespace

void AnimationManager::DoCyclicSlosh_X(const std::vector<Ref<Node>>& objects, int count) {
  SloshInTurn(kAcross, objects, count);
}

void AnimationManager::DoCyclicSlosh_Y(const std::vector<Ref<Node>>& objects, int count) {
  SloshInTurn(kUpright, objects, count);
}

void AnimationManager::OnceSloshX(Ref<Node> object, int x0, int done, int cycles) {
  Slosh(kAcross, object, x0, cycles - done);
}

void AnimationManager::OnceSloshY(Ref<Node> object, int y0, int done, int cycles) {
  Slosh(kUpright, object, y0, cycles - done);
}

void AnimationManager::DoFillBlock(const std::vector<LetterCell>& cells, const std::string& word) {
  // Stops at the shorter of the two. A letter is one byte of the word, so the word has to be in
  // single-byte characters. The first cell waits 0.1 seconds, the third 0.3.
  for (std::size_t i = 0; i < std::min(cells.size(), word.size()); ++i) {
    OnceFillBlock(cells[i], word.substr(i, 1), delayFillTime * static_cast<float>(i + 1));
  }
}

// One tween, on the letter, as with the shakes above.
void AnimationManager::OnceFillBlock(const LetterCell& cell, const std::string& letter, float delay) {
  if (!cell.character || !cell.highlight) return;
  const Ref<Text> character = cell.character;
  const Ref<Node> highlight = cell.highlight;
  // The letter is held at its starting scale for 0.1 seconds, and only then gets its new text and
  // grows for 0.3, so the cell's earlier text stays until that moment.
  Tween::Timeline(character->Object(),
                  {{.seconds = fillScaleTime, .apply = [highlight](float share) { Grow(highlight, share); }},
                   {.seconds = delayFillTime, .apply = [character](float) { Grow(character->Object(), 0); }},
                   {.start = delayFillTime,
                    .seconds = fillScaleTime,
                    .apply =
                        [character, letter](float share) {
                          character->SetText(letter);
                          Grow(character->Object(), share);
                        }}})
      .SetDelay(delay);
}

void AnimationManager::DoGreatAnimation(Ref<Node> object, Vec2 start, Vec2 end, float time) {
  // Place and scale are set before the object is shown, so that it does not appear at its old
  // place or size. The two tweens then run side by side for the same time.
  object->SetPosition(start);
  object->SetScale(3);
  object->SetActive(true);
  Tween::Move(object, end, time);
  Tween::Scale(object, 1, time);
}

void AnimationManager::New_SlotsDoLocalMove(Ref<Node> object, int number) {
  // Each round of the loop reads the resting height afresh and starts a shake of two cycles.
  GameUtil::DelayLoop(number, 0.02f, {object, [object](int) { SloshInPlace(kUpright, object, 2); }});
}

void AnimationManager::New_SlotsMove(Ref<Node> object, Vec2 position, float time) {
  Tween::Move(object, position, time);
}

void AnimationManager::More_DoLocalMove(Ref<Node> rect, float x, float seconds, bool snapping) {
  Tween::MoveAnchored(rect, {x, 0}, seconds, snapping);
}

}  // namespace tumblo
