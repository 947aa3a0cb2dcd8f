// What a player does and sees on the word game's play screen.
#pragma once

#include <algorithm>

#include "engine/graphics/text.h"
#include "tests/support/app_test.h"
#include "wordgame/board/level_grid.h"
#include "wordgame/play/main_game.h"

namespace tumblo {

inline std::vector<Ref<Node>> ChildrenNamed(std::string_view parent, std::string_view name) {
  std::vector<Ref<Node>> children = FindScreen<MainGame>()->getThis()->Child(parent)->Children();
  std::erase_if(children, [name](Ref<Node> child) { return child->Name() != name; });
  return children;
}

inline std::vector<Ref<Node>> WheelTiles() { return ChildrenNamed("BottomWord/Word", "tile"); }
// Column after column.
inline std::vector<Ref<Node>> BoardCells() { return ChildrenNamed("BlockParent", "block"); }

// In that order: "." for an unfilled cell, and "@" for one with a tiger.
inline std::string BoardLetters() {
  std::string letters;
  for (const Ref<Node>& cell : BoardCells()) {
    const std::string& shown = cell->Child<Text>("Character")->GetText();
    letters += cell->Child("Tiger")->IsActive() ? "@" : shown.empty() ? "." : shown;
  }
  return letters;
}

// Drags over the wheel. Throws when that lacks a letter.
inline void Swipe(AppRun& run, std::string_view word) {
  std::vector<Ref<Node>> unused = WheelTiles();
  std::string command = "drag";
  for (const char letter : word) {
    const auto tile =
        std::ranges::find(unused, letter, [](Ref<Node> it) { return it->Child<Text>("value")->GetText()[0]; });
    if (tile == unused.end()) throw DriverError(fmt::format("the wheel cannot spell {}", word));
    command += fmt::format(" {} {}", (*tile)->CanvasPosition().x, (*tile)->CanvasPosition().y);
    unused.erase(tile);
  }
  run.Play(command);
}

// Those of the level in play.
inline std::vector<std::string> Answers() {
  const MapConfig& level = FindScreen<MainGame>()->Play().mapConfig;
  const LevelGrid grid = LevelGrid::Read(level.question, level.answers).value();
  std::vector<std::string> words;
  for (const LevelGrid::Answer& answer : grid.answers) words.push_back(answer.text);
  return words;
}

}  // namespace tumblo
