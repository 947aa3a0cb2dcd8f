// The words that the game knows, and which of them are fit to be answers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/wordsmith/wordnet.h"

namespace tumblo::wordsmith {

inline constexpr std::size_t kShortestWord = 3;
inline constexpr std::size_t kLongestWord = 7;

struct KnownWord {
  std::string text;  // in lower case
  std::vector<std::string> base_forms;
  std::vector<Sense> senses;  // the first few harmless ones; none for a word such as "the"
  bool is_answer = false;     // everyday and harmless, and it has a meaning to show
  bool is_inflected = false;
};

// In alphabetical order. Blocked and offensive words are not among them.
std::vector<KnownWord> ReadVocabulary(const std::filesystem::path& scowl_folder, const WordNet& wordnet,
                                      const std::filesystem::path& blocked_words_file);

}  // namespace tumblo::wordsmith
