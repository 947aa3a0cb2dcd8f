/*
 * Grows a crossword by trying possible crossings on copies of the grid and adopting the copy with
 * the lowest score. Place writes without checking, so Fits must approve a start first; the opening
 * word needs no check because the grid is empty. Place also keeps the extent, crossings and word
 * count in step with the cells.
 */
#include "tools/wordsmith/crossword.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tumblo::wordsmith {

Crossword::Crossword(const std::string& first_word) { Place(first_word, {0, 0}, false); }

bool Crossword::Add(const std::string& word, server::Dice& dice) {
  constexpr int kLuck = 14;  // lets a slightly worse place win now and then, which may leave room for later words
  std::optional<Crossword> best;
  int best_score = 0;
  for (const auto& [point, cell] : cells_) {
    // A word through a cell of an across word must go down, and the other way round. Fits rejects
    // a cell that is already in both.
    const bool down = cell.in_word[0];
    for (int i = 0; i < std::ssize(word); ++i) {
      // Starts i cells back so that letter i lands on this cell: "bat" going down through an "a"
      // at (1, 0) starts at (1, -1).
      if (word[i] != cell.letter || !Fits(word, Step(point, down, -i), down)) continue;
      Crossword tried = *this;
      tried.Place(word, Step(point, down, -i), down);
      if (tried.extent_.Columns() > kMaxColumns || tried.extent_.Rows() > kMaxRows) continue;
      const int score = tried.Sprawl() + dice.Below(kLuck);
      if (best && score >= best_score) continue;
      best = std::move(tried);
      best_score = score;
    }
  }
  if (best) *this = std::move(*best);
  return best.has_value();
}

int Crossword::Sprawl() const {
  // A 3 by 3 grid with one crossing scores 9 + 3 * 1 - 8 = 4.
  return extent_.Columns() * extent_.Rows() + 3 * std::abs(extent_.Columns() - 1 - extent_.Rows()) - 8 * crossings_;
}

std::string Crossword::Text() const {
  std::string text;
  for (int y = extent_.top; y <= extent_.bottom; ++y) {
    if (!text.empty()) text += '-';
    for (int x = extent_.left; x <= extent_.right; ++x)
      text += cells_.contains({x, y}) ? cells_.at({x, y}).letter : '0';
  }
  return text;
}

Crossword::Point Crossword::Step(Point start, bool down, int along, int aside) {
  return {start.first + (down ? aside : along), start.second + (down ? along : aside)};
}

bool Crossword::Fits(const std::string& word, Point start, bool down) const {
  const int length = static_cast<int>(word.size());
  const auto taken = [&](int along, int aside) { return cells_.contains(Step(start, down, along, aside)); };
  if (taken(-1, 0) || taken(length, 0)) return false;
  for (int i = 0; i < length; ++i) {
    const auto cell = cells_.find(Step(start, down, i));
    // An empty cell needs empty neighbours on both sides; a filled one must hold the same letter
    // and belong to no word in this direction.
    const bool clashes = cell == cells_.end() ? taken(i, -1) || taken(i, 1)
                                              : cell->second.letter != word[i] || cell->second.in_word[down];
    if (clashes) return false;
  }
  return true;
}

void Crossword::Place(const std::string& word, Point start, bool down) {
  for (int i = 0; i < std::ssize(word); ++i) {
    const auto [x, y] = Step(start, down, i);
    Cell& cell = cells_[{x, y}];
    // Counted before the letter is written, since a new cell holds 0 until then.
    crossings_ += cell.letter != 0;
    cell.letter = word[i];
    cell.in_word[down] = true;
    extent_ = {std::min(extent_.left, x), std::min(extent_.top, y), std::max(extent_.right, x),
               std::max(extent_.bottom, y)};
  }
  ++word_count_;
}

}  // namespace tumblo::wordsmith
