// A sound as a list of notes, read from a text. docs/templates.md has the format.
#pragma once

#include <istream>
#include <vector>

namespace tumblo::synth {

enum class Voice { Sine, Wood, Bell, Pluck, Noise };

struct Note {
  Voice voice = Voice::Sine;
  double hertz = 0;
  double end_hertz = 0;
  double at = 0;
  double length = 0.2;
  double attack = 0.004;
  double volume = 0.3;
};

// Throws std::runtime_error, whose text begins with the number of the line.
std::vector<Note> ReadRecipe(std::istream& text);

}  // namespace tumblo::synth
