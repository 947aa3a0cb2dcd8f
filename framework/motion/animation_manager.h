// Animations that several screens share. Each ends quietly when its object is destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

class AnimationManager : public Singleton<AnimationManager> {
 public:
  // What a fill animates of a board cell.
  struct LetterCell {
    Ref<Text> character;
    Ref<Node> highlight;
  };

  // Shakes one object after the other, `count` times each.
  static void DoCyclicSlosh_X(const std::vector<Ref<Node>>& objects, int count);
  static void DoCyclicSlosh_Y(const std::vector<Ref<Node>>& objects, int count);
  // Shakes about that coordinate until `cycles` are done, and comes to rest on it.
  static void OnceSloshX(Ref<Node> object, int x0, int done, int cycles);
  static void OnceSloshY(Ref<Node> object, int y0, int done, int cycles);

  // Pops the word's letters into one cell after the other.
  static void DoFillBlock(const std::vector<LetterCell>& cells, const std::string& word);
  // After `delay` seconds.
  static void OnceFillBlock(const LetterCell& cell, const std::string& letter, float delay);
  // Shows the object large, and shrinks it on its way to the end.
  static void DoGreatAnimation(Ref<Node> object, Vec2 start, Vec2 end, float time);

  static void New_SlotsDoLocalMove(Ref<Node> object, int number);
  static void New_SlotsMove(Ref<Node> object, Vec2 position, float time);
  // Slides a panel to the anchored position (x, 0).
  static void More_DoLocalMove(Ref<Node> rect, float x, float seconds, bool snapping);
};

}  // namespace tumblo
