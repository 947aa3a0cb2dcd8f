// A level's crossword as plain data: its cells, its answers and where they stand on the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tumblo {

struct LevelGrid {
  static constexpr char kNoCell = '0';
  static constexpr char kEmptyCell = '1';
  static constexpr char kTigerCell = '2';
  // From one cell to the next, before the board is scaled.
  static constexpr int kPitch = 198;
  static constexpr int MaxArea_X = 990;

  struct Cell {
    int x = 0;       // from the left
    int y = 0;       // from the top
    char value = 0;  // as dealt: empty, with a tiger, or a given letter
    char letter = 0;
  };

  struct Answer {
    std::string text;
    std::vector<int> cells;  // indices, in reading order
    bool vertical = false;
  };

  // Nothing unless both grids are the same rectangle, with their cells in the same places and at least one answer.
  static std::optional<LevelGrid> Read(std::string_view question, std::string_view answers);

  // The grid is centred on the board's origin.
  Vec2 PositionOf(const Cell& cell) const;
  // What makes it fit that height and the board's width. A small grid is not enlarged.
  float ScaleFor(int max_height) const;

  int Row = 0;
  int Column = 0;
  std::vector<Cell> cells;      // column after column, each from the top
  std::vector<Answer> answers;  // those of the columns first
};

// The words of a saved progress such as "12:CAT-ACT-" that are to be placed again; none if it is another level's.
std::vector<std::string> SavedWords(std::string_view saved, int level);

}  // namespace tumblo
