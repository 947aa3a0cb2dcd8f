// tumblo-synth RECIPE OUT.wav: makes a sound from its recipe.
#include <fstream>
#include <iostream>

#include "tools/synth/synthesiser.h"

int main(int argc, char** argv) {
  const auto fail = [](const auto&... words) {
    (std::cerr << ... << words) << '\n';
    return 1;
  };
  if (argc != 3) return fail("usage: tumblo-synth RECIPE OUT.wav");
  std::ifstream recipe(argv[1]);
  if (!recipe) return fail("Cannot read ", argv[1]);
  try {
    // The whole sound is made before the output file is opened, so a faulty recipe leaves an older
    // file as it was.
    const std::string wav = tumblo::synth::SynthesiseWav(tumblo::synth::ReadRecipe(recipe));
    if (!(std::ofstream(argv[2], std::ios::binary) << wav << std::flush)) return fail("Cannot write ", argv[2]);
  } catch (const std::exception& fault) {
    // A fault in the recipe begins with its line number, so this prints file:line: message.
    return fail(argv[1], ':', fault.what());
  }
}
