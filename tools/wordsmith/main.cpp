// tumblo-wordsmith SCOWL_FOLDER WORDNET_FOLDER BLOCKED_WORDS OUT_FOLDER
//
// Writes the word game's content, the same on every machine, each file a line to an entry:
//   levels.txt, extra_puzzles.txt   "<wheel> <grid>"
//   bonus_words.txt                 the words in alphabetical order
//   meanings.txt                    in the same order: the word, then for each sense its part of speech, definition and
//                                   example, all separated by tabs
#include <fstream>
#include <iostream>

#include "tools/wordsmith/puzzle_maker.h"
#include "tools/wordsmith/vocabulary.h"

namespace tumblo::wordsmith {
namespace {

// Within a stage the puzzles grow from its fewest words to its most.
constexpr struct {
  int last_level;
  std::size_t letters;
  int fewest_words;
  int most_words;
} kStages[] = {{4, 3, 2, 3}, {20, 4, 3, 5}, {80, 5, 4, 7}, {200, 6, 6, 9}, {300, 7, 7, 10}};

// For the daily challenge and for matches: one for each day of a year.
constexpr int kExtraPuzzles = 366;

std::string MakeLevels(PuzzleMaker& maker) {
  // The first level demonstrates itself with these two words.
  std::string lines = "cat cat-0c0-0t0\n";
  maker.MarkUsed("cat");
  int level = 2;
  for (const auto& stage : kStages) {
    const int first = level;
    for (; level <= stage.last_level; ++level) {
      const int growth = (level - first) * (stage.most_words - stage.fewest_words + 1) / (stage.last_level - first + 1);
      lines += maker.Make(stage.letters, stage.fewest_words + growth) + '\n';
    }
  }
  return lines;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void WriteContent(const std::vector<KnownWord>& vocabulary, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  PuzzleMaker maker(vocabulary);
  Write(folder / "levels.txt", MakeLevels(maker));

  std::string extras;
  for (int i = 0; i < kExtraPuzzles; ++i) extras += maker.Make(i % 3 == 0 ? 5 : 6, i % 3 == 0 ? 6 : 7) + '\n';
  Write(folder / "extra_puzzles.txt", extras);

  std::string words;
  std::string meanings;
  for (const KnownWord& word : vocabulary) {
    words += word.text + '\n';
    meanings += word.text;
    for (const Sense& sense : word.senses)
      meanings += '\t' + sense.part_of_speech + '\t' + sense.definition + '\t' + sense.example;
    meanings += '\n';
  }
  Write(folder / "bonus_words.txt", words);
  Write(folder / "meanings.txt", meanings);
}

}  // namespace
}  // namespace tumblo::wordsmith

int main(int count, char** arguments) {
  using namespace tumblo::wordsmith;
  try {
    if (count != 5)
      throw std::runtime_error("usage: tumblo-wordsmith SCOWL_FOLDER WORDNET_FOLDER BLOCKED_WORDS OUT_FOLDER");
    WriteContent(ReadVocabulary(arguments[1], WordNet(arguments[2]), arguments[3]), arguments[4]);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "tumblo-wordsmith: " << failure.what() << '\n';
    return 1;
  }
}
