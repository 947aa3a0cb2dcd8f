// Makes puzzles: a wheel of letters, and a crossword of words that it spells. No two have the same wheel.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/core/dice.h"
#include "tools/wordsmith/vocabulary.h"

namespace tumblo::wordsmith {

class PuzzleMaker {
 public:
  explicit PuzzleMaker(const std::vector<KnownWord>& vocabulary);

  // "<wheel> <grid>", in lower case. Throws std::runtime_error when the vocabulary has no such puzzle left.
  std::string Make(std::size_t letters, int words);
  // Keeps a wheel that was made by hand from coming again.
  void MarkUsed(std::string wheel);

 private:
  std::vector<const KnownWord*> SpeltBy(const std::string& wheel) const;
  std::vector<const KnownWord*> InOrderOfChoice(std::vector<const KnownWord*> words);
  std::optional<std::string> LayOut(const KnownWord& longest, int words);
  std::string Scrambled(std::string wheel);

  std::vector<const KnownWord*> answers_;
  std::set<std::string> used_wheels_;  // each with its letters sorted
  std::map<const KnownWord*, int> times_used_;
  server::Dice dice_{1};
};

}  // namespace tumblo::wordsmith
