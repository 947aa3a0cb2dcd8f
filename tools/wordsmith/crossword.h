// A crossword in the making. Words cross and never lie side by side, so its runs are exactly its words.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "server/core/dice.h"

namespace tumblo::wordsmith {

class Crossword {
 public:
  static constexpr int kMaxColumns = 9;
  static constexpr int kMaxRows = 7;

  // It lies across.
  explicit Crossword(const std::string& first_word);

  // Puts the word where it keeps the grid tightest, and returns whether there was any place.
  bool Add(const std::string& word, server::Dice& dice);

  int WordCount() const { return word_count_; }
  // Lower for a grid that is small, well crossed and a little wider than high.
  int Sprawl() const;
  // The rows joined by "-", with "0" where there is no cell.
  std::string Text() const;

 private:
  using Point = std::pair<int, int>;

  struct Cell {
    char letter = 0;
    bool in_word[2] = {};  // across, down
  };

  struct Extent {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Columns() const { return right - left + 1; }
    int Rows() const { return bottom - top + 1; }
  };

  // The point that many cells along a word from `start`, and that many to its side.
  static Point Step(Point start, bool down, int along, int aside = 0);

  bool Fits(const std::string& word, Point start, bool down) const;
  void Place(const std::string& word, Point start, bool down);

  std::map<Point, Cell> cells_;
  Extent extent_;
  int word_count_ = 0;
  int crossings_ = 0;
};

}  // namespace tumblo::wordsmith
