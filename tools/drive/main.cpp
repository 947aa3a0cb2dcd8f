// tumblo-drive: either game with no window and on simulated time, played by commands from a script or standard input.
#include <fstream>
#include <iostream>

#include "tools/drive/driver.h"

namespace tumblo {
namespace {

// Prints the command's one line of JSON, and returns whether it succeeded.
bool Answer(Driver& driver, const std::string& line) {
  Json::Object answer{{"ok", true}};
  try {
    for (auto& member : driver.Execute(line)) answer.push_back(std::move(member));
  } catch (const std::exception& failure) {
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  const bool succeeded = answer.front().second == true;
  std::cout << Json(std::move(answer)).Dump() << std::endl;
  return succeeded;
}

int Drive(const Options& options) {
  const bool from_file = !options.script.empty();
  std::ifstream script(options.script);
  if (from_file && !script) throw std::runtime_error("cannot read " + options.script.string());
  std::istream& commands = from_file ? script : std::cin;

  Application app(options);
  Driver driver(app);
  int status = EXIT_SUCCESS;
  std::string line;
  for (int number = 1; !app.HasQuit() && std::getline(commands, line); ++number) {
    if (!Driver::IsCommand(line) || Answer(driver, line) || !from_file) continue;
    std::cerr << options.script.string() << ':' << number << ": failed: " << line << '\n';
    status = EXIT_FAILURE;
    break;
  }
  driver.Quit();
  return status;
}

}  // namespace
}  // namespace tumblo

int main(int count, char** arguments) {
  return tumblo::RunProgram(tumblo::Program::Driver, {arguments, arguments + count}, tumblo::Drive);
}
