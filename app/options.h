// What the command line says about a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/core/geometry.h"

namespace tumblo {

enum class GameKind { BallDrop, Words };

struct Options {
  GameKind game = GameKind::BallDrop;
  std::filesystem::path data_dir;
  std::filesystem::path settings;  // empty for the built-in ones
  std::optional<PixelSize> window;
  std::uint64_t seed = 1;
  bool simulated = false;        // no display, and time that passes only in frames
  std::filesystem::path script;  // the driver's; empty for standard input
};

// "540x960". Throws std::runtime_error, with a line for the user.
PixelSize ParseWindowSize(const std::string& text);

enum class Program { Game, Driver };

// Nothing when the user only asked for help and has got it. Throws std::runtime_error, with a line for the user.
std::optional<Options> ParseOptions(Program program, std::span<char*> arguments);

// A program's main(): runs it with its options, and turns a failure into one line and an exit status.
int RunProgram(Program program, std::span<char*> arguments, int (*run)(const Options&));

}  // namespace tumblo
