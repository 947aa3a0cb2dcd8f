// tumblo: either game, in a window of its own.
#include "app/application.h"

int main(int count, char** arguments) {
  using namespace tumblo;
  return RunProgram(Program::Game, {arguments, arguments + count}, [](const Options& options) {
    Application(options).Run();
    return EXIT_SUCCESS;
  });
}
