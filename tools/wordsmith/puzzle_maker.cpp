/*
 * Picks an unused answer word as the wheel, lays out a crossword from answers that its letters
 * spell, and returns both as text. LayOut builds several grids, offering Crossword the words in a
 * newly drawn order each time, and keeps the tightest. Used wheels, word counts and the state of
 * the dice carry over between puzzles, so the order of calls affects what later calls return.
 */
#include "tools/wordsmith/puzzle_maker.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tools/wordsmith/crossword.h"

namespace tumblo::wordsmith {
namespace {

constexpr int kLayoutsTried = 24;

// Gives anagrams the same key: "tea" and "eat" both become "aet".
std::string Sorted(std::string letters) {
  std::ranges::sort(letters);
  return letters;
}

// "cat" and "cats" in one puzzle would be the same answer twice.
bool AreOneWord(const KnownWord& one, const KnownWord& other) {
  return std::ranges::find_first_of(one.base_forms, other.base_forms) != one.base_forms.end();
}

}  // namespace

PuzzleMaker::PuzzleMaker(const std::vector<KnownWord>& vocabulary) {
  for (const KnownWord& word : vocabulary) {
    // Points into the caller's vector, which must outlive this object and not be resized.
    if (word.is_answer) answers_.push_back(&word);
  }
  dice_.Shuffle(answers_);
  // Wheels are taken from the front, and a new player should meet friendly ones.
  static const std::set<std::string> kFriendly{"now",  "tea",  "top",  "bear", "best", "care", "dear", "gate",
                                               "lamp", "leaf", "late", "meat", "nest", "note", "pear", "read",
                                               "ripe", "rose", "seat", "spot", "star", "wash", "wolf", "tape"};
  // Being stable, it keeps the shuffled order within both groups.
  std::ranges::stable_partition(answers_, [](const KnownWord* word) { return kFriendly.contains(word->text); });
}

// A word that cannot be laid out leaves its wheel unused, so a later call for fewer words may
// still take it.
std::string PuzzleMaker::Make(std::size_t letters, int words) {
  for (const KnownWord* longest : answers_) {
    if (longest->text.size() != letters || longest->is_inflected || used_wheels_.contains(Sorted(longest->text)))
      continue;
    if (const std::optional<std::string> grid = LayOut(*longest, words)) {
      MarkUsed(longest->text);
      return Scrambled(longest->text) + ' ' + *grid;
    }
  }
  throw std::runtime_error("no wheel of " + std::to_string(letters) + " letters is left for " + std::to_string(words) +
                           " words");
}

void PuzzleMaker::MarkUsed(std::string wheel) { used_wheels_.insert(Sorted(std::move(wheel))); }

std::vector<const KnownWord*> PuzzleMaker::SpeltBy(const std::string& wheel) const {
  std::array<int, 26> tiles{};
  for (const char letter : wheel) ++tiles[letter - 'a'];
  std::vector<const KnownWord*> spelt;
  for (const KnownWord* word : answers_) {
    auto left = tiles;
    // Each letter uses up a tile, so a wheel with one "e" does not spell "tee": the second "e"
    // finds 0 left.
    if (std::ranges::all_of(word->text, [&](char letter) { return left[letter - 'a']-- > 0; })) spelt.push_back(word);
  }
  return spelt;
}

// Longer words come first; inflected ones, and those that earlier puzzles have worn out, come later.
std::vector<const KnownWord*> PuzzleMaker::InOrderOfChoice(std::vector<const KnownWord*> words) {
  // The scores are drawn before sorting, because a roll inside the comparison would give one word
  // different ranks. Before the roll, an unused four-letter word has 16, or 4 if inflected.
  std::map<const KnownWord*, int> appeal;
  for (const KnownWord* word : words) {
    appeal[word] =
        4 * static_cast<int>(word->text.size()) - 12 * word->is_inflected - times_used_[word] + dice_.Below(8);
  }
  std::ranges::stable_sort(words, std::greater(), [&](const KnownWord* word) { return appeal[word]; });
  return words;
}

std::optional<std::string> PuzzleMaker::LayOut(const KnownWord& longest, int words) {
  const std::vector<const KnownWord*> spelt = SpeltBy(longest.text);
  if (std::ssize(spelt) < words) return std::nullopt;

  std::optional<Crossword> best;
  std::vector<const KnownWord*> best_words;
  for (int attempt = 0; attempt < kLayoutsTried; ++attempt) {
    Crossword crossword(longest.text);
    std::vector<const KnownWord*> placed{&longest};
    for (const KnownWord* word : InOrderOfChoice(spelt)) {
      if (crossword.WordCount() == words) break;
      // Tested before Add, which would already have changed the grid. It also keeps the longest
      // word from being placed twice.
      const bool is_new =
          std::ranges::none_of(placed, [&](const KnownWord* other) { return AreOneWord(*word, *other); });
      if (is_new && crossword.Add(word->text, dice_)) placed.push_back(word);
    }
    // Only complete grids compete, and on equal sprawl the earlier one stays.
    if (crossword.WordCount() < words || (best && best->Sprawl() <= crossword.Sprawl())) continue;
    best = crossword;
    best_words = placed;
  }
  // Counts only the words of the chosen grid; if no attempt succeeded, the list is empty and
  // nothing changes.
  for (const KnownWord* word : best_words) ++times_used_[word];
  return best ? std::optional(best->Text()) : std::nullopt;
}

// So that the longest answer cannot simply be read around the wheel. Three letters always can.
std::string PuzzleMaker::Scrambled(std::string wheel) {
  // The doubled word contains each of its rotations: "teatea" holds "eat" and "ate". The limit of
  // 20 ends the loop even if the shuffles keep giving rotations.
  const std::string twice = wheel + wheel;
  std::vector<char> tiles(wheel.begin(), wheel.end());
  for (int attempt = 0; attempt < 20 && twice.find(wheel) != std::string::npos; ++attempt) {
    dice_.Shuffle(tiles);
    wheel.assign(tiles.begin(), tiles.end());
  }
  return wheel;
}

}  // namespace tumblo::wordsmith
