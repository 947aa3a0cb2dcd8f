/*
 * Builds the vocabulary from three sources: the SCOWL lists give the words and how common they
 * are, WordNet gives base forms, senses and frequencies, and the blocked file removes words or
 * bars them as answers. The map from ReadScowl keeps the words sorted and free of duplicates, and
 * ReadVocabulary goes through it once.
 */
#include "tools/wordsmith/vocabulary.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "tools/wordsmith/text_files.h"

namespace tumblo::wordsmith {
namespace {

// SCOWL sorts words into lists of growing size, the commonest in the smallest.
constexpr int kListSizes[] = {10, 20, 35, 40, 50, 55, 60};
constexpr int kEverydayList = 20;
// Words such as "owl" stand only in the next list; they count when WordNet's sample has met them this often.
constexpr int kFamiliarList = 35;
constexpr int kFamiliarFrequency = 3;
constexpr std::size_t kSensesKept = 3;

std::map<std::string, int> ReadScowl(const std::filesystem::path& folder) {
  std::map<std::string, int> smallest_list;
  for (const int size : kListSizes) {
    for (const char* spelling : {"english", "american"}) {
      for (const std::string& word : ReadLines(folder / (spelling + ("-words." + std::to_string(size))))) {
        const bool plain = std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
        // The sizes rise and emplace leaves an existing entry alone, so a word found in lists 10
        // and 35 stays at 10.
        if (plain && word.size() >= kShortestWord && word.size() <= kLongestWord) smallest_list.emplace(word, size);
      }
    }
  }
  return smallest_list;
}

// The words under each "[heading]" of the file.
std::map<std::string, std::set<std::string>> ReadBlocked(const std::filesystem::path& file) {
  std::map<std::string, std::set<std::string>> blocked;
  std::string heading;
  for (const std::string& line : ReadLines(file)) {
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;) {
      if (word.starts_with('[')) heading = word;
      // The heading is stored too, so one without words still has an entry for blocked.at to find.
      // A heading absent from the file makes that call throw.
      blocked[heading].insert(word);
    }
  }
  return blocked;
}

}  // namespace

std::vector<KnownWord> ReadVocabulary(const std::filesystem::path& scowl_folder, const WordNet& wordnet,
                                      const std::filesystem::path& blocked_words_file) {
  const auto blocked = ReadBlocked(blocked_words_file);
  std::vector<KnownWord> vocabulary;
  for (const auto& [text, list] : ReadScowl(scowl_folder)) {
    KnownWord word{text, wordnet.BaseForms(text), wordnet.Senses(text)};
    const auto is_under = [&](const char* heading) {
      return std::ranges::any_of(word.base_forms, [&](const auto& form) { return blocked.at(heading).contains(form); });
    };
    // The first sense decides, so this must be read before the offensive senses are erased below.
    const bool mainly_offensive = !word.senses.empty() && word.senses.front().offensive;
    if (mainly_offensive || is_under("[never]")) continue;

    // Done before the cut to three, so that harmless senses further down can move up.
    std::erase_if(word.senses, [](const Sense& sense) { return sense.offensive; });
    word.senses.resize(std::min(word.senses.size(), kSensesKept));
    const int frequency = wordnet.Frequency(text);
    // A word in list 35 passes with a frequency of 3 but not with 2; one from list 40 does not
    // pass at any frequency.
    const bool familiar = list <= kEverydayList || (list <= kFamiliarList && frequency >= kFamiliarFrequency);
    word.is_answer = familiar && !word.senses.empty() && !is_under("[bonus-only]");
    // The word itself is always among its base forms, so a second one means that it may be a form
    // of another word.
    word.is_inflected = word.base_forms.size() > 1 && frequency < kFamiliarFrequency;
    vocabulary.push_back(std::move(word));
  }
  return vocabulary;
}

}  // namespace tumblo::wordsmith
