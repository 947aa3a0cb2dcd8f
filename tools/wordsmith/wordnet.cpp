/*
 * Loads WordNet's files into one category per part of speech, then answers questions about a word
 * by merging what the categories know. The indexes must be read before the counts, because a count
 * is added only to an entry that exists. A search for senses reduces the word to known base forms,
 * follows their offsets into the data text, and cuts each gloss there into definition and example.
 */
#include "tools/wordsmith/wordnet.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "tools/wordsmith/text_files.h"

namespace tumblo::wordsmith {
namespace {

// Searches the whole gloss, examples included, for parts of words: "prostitut" catches
// "prostitute" and "prostitution", and "sexual" also matches inside "asexual".
bool IsOffensive(std::string_view gloss) {
  static constexpr std::string_view kSigns[] = {"offensive term", "offensive name", "offensive word", "obscene",
                                                "vulgar slang",   "slur)",          "disparaging",    "derogatory",
                                                "sexual",         "genital",        "prostitut",      "excrement"};
  return std::ranges::any_of(kSigns, [&](std::string_view sign) { return gloss.find(sign) != std::string_view::npos; });
}

// When nothing else is left, find_last_not_of gives npos, and npos + 1 wraps to 0, which yields an
// empty string.
std::string Trimmed(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(" ;:") + 1)); }

// A gloss is its definition, then examples in quotation marks.
Sense ParseGloss(const std::string& part_of_speech, std::string_view gloss) {
  // Keeps the first example only. Without quotation marks the whole gloss is the definition;
  // without a closing one the example is empty, but the definition still ends at the opening one.
  const std::size_t open = gloss.find('"');
  const std::size_t close = open == std::string_view::npos ? open : gloss.find('"', open + 1);
  return {part_of_speech, Trimmed(gloss.substr(0, open)),
          close == std::string_view::npos ? "" : Trimmed(gloss.substr(open + 1, close - open - 1)), IsOffensive(gloss)};
}

}  // namespace

// The order of the categories matches the extensions below and the digits in cntlist.rev. The
// order of the endings matters too, for the first that leads to a known word wins: "hoped" becomes
// "hope" before "hop" is tried.
WordNet::WordNet(const std::filesystem::path& folder)
    : categories_{{
          {"noun",
           {{"s", ""},
            {"ses", "s"},
            {"xes", "x"},
            {"zes", "z"},
            {"ches", "ch"},
            {"shes", "sh"},
            {"men", "man"},
            {"ies", "y"}}},
          {"verb", {{"s", ""}, {"ies", "y"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}}},
          {"adjective", {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}}},
          {"adverb", {}},
      }} {
  const char* const extensions[] = {"noun", "verb", "adj", "adv"};
  for (std::size_t i = 0; i < categories_.size(); ++i) categories_[i].Read(folder, extensions[i]);

  // Each line is "lemma%C:... sense count", with C from 1 to 5, the last a kind of adjective.
  for (const std::string& line : ReadLines(folder / "cntlist.rev")) {
    const std::size_t mark = line.find('%');
    // Digits 1 to 4 become indexes 0 to 3, and 5 joins the adjectives at 2; anything else makes
    // at() throw.
    auto& entries = categories_.at(line.at(mark + 1) == '5' ? 2 : line[mark + 1] - '1').entries;
    const auto entry = entries.find(line.substr(0, mark));
    if (entry != entries.end()) entry->second.frequency += std::stoi(line.substr(line.rfind(' ')));
  }
}

std::vector<Sense> WordNet::Senses(const std::string& word) const {
  std::vector<std::pair<int, std::vector<Sense>>> lists;
  for (const Category& category : categories_) {
    for (const std::string& base : category.BaseForms(word)) {
      // The lookup finds its entry, because Category::BaseForms returns only words that have one.
      lists.emplace_back(category.entries.at(base).frequency, category.Senses(base));
    }
  }
  std::ranges::stable_sort(lists, std::greater(), [](const auto& list) { return list.first; });

  std::vector<Sense> senses;
  // Takes the first sense of every list, then the second, until a round adds nothing: lists of 3
  // and 1 senses give a1, b1, a2, a3.
  for (std::size_t rank = 0, before = 1; before != senses.size() || rank == 0; ++rank) {
    before = senses.size();
    for (const auto& [frequency, list] : lists) {
      if (rank < list.size()) senses.push_back(list[rank]);
    }
  }
  return senses;
}

std::vector<std::string> WordNet::BaseForms(const std::string& word) const {
  std::vector<std::string> forms{word};
  for (const Category& category : categories_) {
    for (std::string& base : category.BaseForms(word)) {
      if (std::ranges::count(forms, base) == 0) forms.push_back(std::move(base));
    }
  }
  return forms;
}

int WordNet::Frequency(const std::string& word) const {
  int total = 0;
  for (const Category& category : categories_) {
    if (const auto entry = category.entries.find(word); entry != category.entries.end())
      total += entry->second.frequency;
  }
  return total;
}

void WordNet::Category::Read(const std::filesystem::path& folder, const std::string& extension) {
  // Puts back the newline that ReadLines dropped, so that the offsets from the index still point
  // at the starts of lines.
  for (const std::string& line : ReadLines(folder / ("data." + extension))) data += line + '\n';

  // "lemma pos sense_count ... offset...", after a licence whose lines are indented.
  for (const std::string& line : ReadLines(folder / ("index." + extension))) {
    if (line.starts_with(' ') || line.find('_') < line.find(' ')) continue;
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(std::move(field));
    // The third field says how many offsets end the line: with 2, the last two fields are read.
    for (std::size_t i = fields.size() - std::stoul(fields.at(2)); i < fields.size(); ++i) {
      entries[fields[0]].senses.push_back(std::stoul(fields[i]));
    }
  }

  for (const std::string& line : ReadLines(folder / (extension + ".exc"))) {
    std::istringstream in(line);
    std::string form;
    in >> form;
    for (std::string base; in >> base;) irregular.emplace(form, base);
  }
}

std::vector<std::string> WordNet::Category::BaseForms(const std::string& word) const {
  std::vector<std::string> forms;
  for (auto [known, end] = irregular.equal_range(word); known != end; ++known) forms.push_back(known->second);
  // The multimap promises no order among several bases of one form, so sorting keeps the result
  // the same everywhere.
  std::ranges::sort(forms);
  // The rules would also take "bed" for a form of "be", and "boss" for one of "bos".
  if (forms.empty() && word.size() > 3 && !word.ends_with("ss")) {
    for (const auto& [ending, stem_ending] : endings) {
      if (!word.ends_with(ending)) continue;
      const std::string base = word.substr(0, word.size() - ending.size()) + stem_ending;
      // Only the first known base of three letters or more is kept: "cities" fails as "citie" and
      // then gives "city".
      if (base.size() > 2 && entries.contains(base) && forms.empty()) forms.push_back(base);
    }
  }
  // Puts the word itself first without a duplicate; the next step drops it again if this category
  // has no such entry.
  std::erase(forms, word);
  forms.insert(forms.begin(), word);
  std::erase_if(forms, [this](const std::string& form) { return !entries.contains(form); });
  return forms;
}

std::vector<Sense> WordNet::Category::Senses(const std::string& base) const {
  std::vector<Sense> senses;
  for (const std::size_t offset : entries.at(base).senses) {
    const std::string_view line = std::string_view(data).substr(offset, data.find('\n', offset) - offset);
    const std::size_t bar = line.find(" | ");
    // The line spells each of its words, a name with its capital. An adjective may be followed by "(p)" or the like.
    const auto spells = [&](char next) {
      // Capitals count, so a line that spells only "China" yields nothing for "china". The
      // characters on both sides rule out parts of longer words.
      return line.substr(0, bar).find(' ' + base + next) != std::string_view::npos;
    };
    if (spells(' ') || spells('(')) senses.push_back(ParseGloss(name, line.substr(bar + 3)));
  }
  return senses;
}

}  // namespace tumblo::wordsmith
