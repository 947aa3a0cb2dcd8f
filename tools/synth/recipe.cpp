/*
 * Reads a recipe line by line into notes: a voice, a pitch, then settings written name=value.
 * ReadNote and its helpers turn down a bad word through Refuse, and ReadRecipe catches the fault
 * to put the line number in front. Notes come out with pitches above zero and settings from 0 to
 * 30, which the synthesiser's arithmetic rests on.
 */
#include "tools/synth/recipe.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tumblo::synth {
namespace {

constexpr double kMostValue = 30;

const std::map<std::string, Voice> kVoices = {{"sine", Voice::Sine},
                                              {"wood", Voice::Wood},
                                              {"bell", Voice::Bell},
                                              {"pluck", Voice::Pluck},
                                              {"noise", Voice::Noise}};
const std::map<std::string, double Note::*> kSettings = {
    {"at", &Note::at}, {"length", &Note::length}, {"attack", &Note::attack}, {"volume", &Note::volume}};

[[noreturn]] void Refuse(const std::string& word, const std::string& kind) {
  throw std::runtime_error('"' + word + "\" is no " + kind);
}

double ReadNumber(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The word must be used up to its terminator, so "2x" is refused. The range test is negated so
  // that nan, which fails both comparisons, is refused as well.
  if (error != std::errc() || *end != '\0' || !(value >= 0 && value <= kMostValue)) Refuse(word, "number from 0 to 30");
  return value;
}

double ReadPitch(const std::string& word) {
  // The blanks stand for the black keys, so a letter's place is its semitones above C. "Bb3" gives
  // 11 - 1 = 10, one above A, in the octave below 4: 440 * 2^(-11/12), about 233 Hz.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const bool well_formed = (word.size() == 2 || (word.size() == 3 && (word[1] == '#' || word[1] == 'b'))) &&
                           kSemitones.find(word[0]) != kSemitones.npos && word.back() >= '0' && word.back() <= '8';
  if (!well_formed) Refuse(word, "pitch");
  const int semitone = static_cast<int>(kSemitones.find(word[0])) + (word[1] == '#') - (word[1] == 'b');
  return 440 * std::exp2(word.back() - '4' + (semitone - 9) / 12.0);
}

Note ReadNote(const std::string& voice, std::istream& words) {
  if (!kVoices.contains(voice)) Refuse(voice, "voice");
  Note note{.voice = kVoices.at(voice)};
  std::string word;
  words >> word;
  // Both ends are the same pitch, so the note holds steady unless a "to" setting follows.
  note.hertz = note.end_hertz = ReadPitch(word);
  while (words >> word && !word.starts_with('#')) {
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    if (equals == word.npos || (name != "to" && !kSettings.contains(name))) Refuse(word, "setting");
    if (name == "to") {
      note.end_hertz = ReadPitch(word.substr(equals + 1));
    } else {
      note.*kSettings.at(name) = ReadNumber(word.substr(equals + 1));
    }
  }
  return note;
}

}  // namespace

std::vector<Note> ReadRecipe(std::istream& text) {
  std::vector<Note> notes;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    std::istringstream words(line);
    try {
      if (std::string voice; words >> voice && !voice.starts_with('#')) notes.push_back(ReadNote(voice, words));
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(std::to_string(number) + ": " + fault.what());
    }
  }
  if (notes.empty()) throw std::runtime_error("1: there are no notes");
  return notes;
}

}  // namespace tumblo::synth
