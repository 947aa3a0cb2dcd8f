// What WordNet knows of a word, in whichever form it stands.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace tumblo::wordsmith {

struct Sense {
  std::string part_of_speech;
  std::string definition;
  std::string example;
  bool offensive = false;
};

class WordNet {
 public:
  explicit WordNet(const std::filesystem::path& folder);

  // The most usual first, the parts of speech taking turns. Names of people and places are left out.
  std::vector<Sense> Senses(const std::string& word) const;
  // The word and what it may be a form of: "ran" gives "run", and "bats" gives "bat".
  std::vector<std::string> BaseForms(const std::string& word) const;
  // How often the word itself was met in WordNet's sample of texts.
  int Frequency(const std::string& word) const;

 private:
  struct Entry {
    std::vector<std::size_t> senses;  // offsets into the data
    int frequency = 0;
  };

  struct Category {
    std::string name;
    std::vector<std::pair<std::string, std::string>> endings;  // each with what stood in its place
    std::string data;
    std::unordered_map<std::string, Entry> entries;
    std::unordered_multimap<std::string, std::string> irregular;

    void Read(const std::filesystem::path& folder, const std::string& extension);
    std::vector<std::string> BaseForms(const std::string& word) const;
    std::vector<Sense> Senses(const std::string& base) const;
  };

  std::array<Category, 4> categories_;
};

}  // namespace tumblo::wordsmith
