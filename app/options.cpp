/*
 * Turns a program's arguments into Options and runs the program with them. RunProgram calls
 * ParseOptions, passes the result to the given function, and turns an exception from either into a
 * line on stderr and a failing exit status. Both programs share one parser, but the driver has two
 * more options and runs on simulated time.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/graphics/display.h"

namespace tumblo {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;

const char* NameOf(Program program) { return program == Program::Game ? "tumblo" : "tumblo-drive"; }

std::filesystem::path DefaultDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts here; a relative or empty one is passed over in favour of HOME.
  if (data_home && data_home[0] == '/') return std::filesystem::path(data_home) / "tumblo";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
  return std::filesystem::path(home) / ".local/share/tumblo";
}

}  // namespace

PixelSize ParseWindowSize(const std::string& text) {
  PixelSize size;
  char more = 0;
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  // The %c catches anything left over: "540x960" fills two fields and passes, "540x960p" fills
  // three and "540" only one, so both are refused. Five characters a side keep the numbers well
  // within an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &more) != 2 || !fits(size.width) ||
      !fits(size.height)) {
    throw std::runtime_error(
        fmt::format("--window: {} is not WIDTHxHEIGHT with sides from {} to {}", text, kSmallestSide, kLargestSide));
  }
  return size;
}

std::optional<Options> ParseOptions(Program program, std::span<char*> arguments) {
  const bool is_driver = program == Program::Driver;
  // The driver's seed is fixed unless --seed changes it, so its runs repeat; the game draws a new
  // one each time.
  Options options{.seed = is_driver ? 1 : std::random_device()(), .simulated = is_driver};
  std::string game = "balldrop";
  std::string window;

  CLI::App command_line(is_driver ? "Plays Tumblo by commands, with no display and on simulated time."
                                  : "A ball-drop game and a word puzzle.",
                        NameOf(program));
  command_line.add_option("--game", game, "Which game to play")->check(CLI::IsMember({"balldrop", "words"}));
  command_line.add_option("--data-dir", options.data_dir, "Where progress is kept")->type_name("DIR");
  command_line.add_option("--settings", options.settings, "A JSON file of settings")->type_name("FILE");
  command_line.add_option("--window", window, "The window's size")->type_name("WxH");
  if (is_driver) {
    command_line.add_option("--seed", options.seed, "A run with one seed repeats")->type_name("N");
    command_line.add_option("script", options.script, "Commands, up to the first failure")->type_name("FILE");
  }

  try {
    command_line.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::CallForHelp&) {
    // The parser reports a request for help as an exception. Caught here, it becomes an empty
    // result, which RunProgram counts as success; other parse errors go on to RunProgram.
    fmt::print("{}", command_line.help());
    return std::nullopt;
  }
  if (game == "words") options.game = GameKind::Words;
  if (command_line.count("--window") > 0) options.window = ParseWindowSize(window);
  // Looked up only when no folder was named, since the lookup throws where there is no home.
  if (options.data_dir.empty()) options.data_dir = DefaultDataFolder();
  return options;
}

int RunProgram(Program program, std::span<char*> arguments, int (*run)(const Options&)) {
  // Declared outside the try block so that the handler can tell a failed parse, which leaves it
  // empty, from a failed run.
  std::optional<Options> options;
  try {
    options = ParseOptions(program, arguments);
    return options ? run(*options) : EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", NameOf(program), failure.what());
    // A game started from a desktop launcher has no terminal to say it in. Mistyped options come from one that has.
    if (program == Program::Game && options) Display::ShowMessageBox("Tumblo", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tumblo
