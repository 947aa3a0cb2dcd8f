/*
 * Parses a level's two texts, the letters and the current values, into cells and the answers that
 * run through them, and provides the board's layout and the saved words. Read numbers the cells
 * column by column, and answers refer to cells by those numbers. Vertical answers therefore come
 * before horizontal ones, and malformed input gives no grid at all.
 */
#include "wordgame/board/level_grid.h"

#include <algorithm>

#include "framework/text/split.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

// Cell numbers start at 0, so -1 cannot be mistaken for one.
constexpr int kGap = -1;
constexpr std::size_t kShortestSavedWord = 3;

// Adds the runs of two or more cells along one column or row.
void SaveAnswerToDic(LevelGrid& grid, std::vector<int> line, bool vertical) {
  // The extra gap closes a run that reaches the end of the line: {4, -1, 5, 6} drops the single
  // cell 4 and saves 5 and 6.
  line.push_back(kGap);
  LevelGrid::Answer run{.vertical = vertical};
  for (const int index : line) {
    if (index != kGap) {
      run.text += grid.cells[index].letter;
      run.cells.push_back(index);
      continue;
    }
    if (run.cells.size() > 1) grid.answers.push_back(run);
    run = {.vertical = vertical};
  }
}

}  // namespace

std::optional<LevelGrid> LevelGrid::Read(std::string_view question, std::string_view answers) {
  const std::vector<std::string_view> mapInfo = Split(question, WordZone::splitMapChars);
  const std::vector<std::string_view> mapValue = Split(answers, WordZone::splitMapChars);
  const auto is_whole = [width = mapInfo.front().size()](std::string_view row) { return row.size() == width; };
  if (mapInfo.size() != mapValue.size()) return std::nullopt;
  if (!std::ranges::all_of(mapInfo, is_whole) || !std::ranges::all_of(mapValue, is_whole)) return std::nullopt;

  LevelGrid grid{.Row = static_cast<int>(mapInfo.size()), .Column = static_cast<int>(mapInfo.front().size())};
  std::vector rows(grid.Row, std::vector(grid.Column, kGap));
  for (int x = 0; x < grid.Column; ++x) {
    std::vector column(grid.Row, kGap);
    for (int y = 0; y < grid.Row; ++y) {
      const Cell cell{x, y, mapInfo[y][x], mapValue[y][x]};
      // A hole in one text must be a hole in the other.
      if ((cell.value == kNoCell) != (cell.letter == kNoCell)) return std::nullopt;
      if (cell.value == kNoCell) continue;
      // Takes the number before the push, when the size equals the index that the cell will get.
      column[y] = rows[y][x] = static_cast<int>(grid.cells.size());
      grid.cells.push_back(cell);
    }
    SaveAnswerToDic(grid, column, true);
  }
  for (const std::vector<int>& row : rows) SaveAnswerToDic(grid, row, false);
  if (grid.answers.empty()) return std::nullopt;
  return grid;
}

// Centres the grid on the origin: with three columns, x is -kPitch, 0 and kPitch. Lower rows have
// smaller y.
Vec2 LevelGrid::PositionOf(const Cell& cell) const {
  const int StartX = (1 - Column) * kPitch / 2;
  const int StartY = (Row - 1) * kPitch / 2;
  return {StartX + kPitch * cell.x, StartY - kPitch * cell.y};
}

// The tighter of height and width decides, and the 1 keeps small grids from being enlarged. A grid
// twice as high as max_height gets at most 0.5.
float LevelGrid::ScaleFor(int max_height) const {
  const float rowScale = static_cast<float>(max_height) / static_cast<float>(Row * kPitch);
  const float columnScale = MaxArea_X / static_cast<float>(Column * kPitch);
  return std::min({rowScale, columnScale, 1.f});
}

std::vector<std::string> SavedWords(std::string_view saved, int level) {
  const std::vector<std::string_view> pieces = Split(saved, ':');
  // The level is compared as text, so "07" does not match level 7. Words saved for another level
  // are ignored.
  if (pieces.size() < 2 || pieces[0] != std::to_string(level)) return {};
  std::vector<std::string> words;
  for (const std::string_view word : Split(pieces[1], WordZone::splitMapChars)) {
    // Also drops the empty pieces that a stray separator would leave.
    if (word.size() >= kShortestSavedWord) words.emplace_back(word);
  }
  return words;
}

}  // namespace tumblo
