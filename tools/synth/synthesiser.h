// Turns notes into sound.
#pragma once

#include <string>

#include "tools/synth/recipe.h"

namespace tumblo::synth {

// The bytes of a mono, 16-bit WAV file.
std::string SynthesiseWav(const std::vector<Note>& notes);

}  // namespace tumblo::synth
