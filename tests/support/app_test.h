// The whole app with its embedded server, on simulated time, and a driver to play it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "engine/scene/scene.h"
#include "tests/support/log_watch.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace tumblo {

// One run of the app. Its statics are never reset, so a process has only one.
class AppRun {
 public:
  enum class Clock { Simulated, Real };

  // No frame has run yet. On real time the app runs as players run it, but for its window, which is drawn offscreen.
  explicit AppRun(const std::filesystem::path& data_folder, Options options = {}, Clock clock = Clock::Simulated)
      : app(Made(data_folder, std::move(options), clock)) {}

  // Runs driver commands, one a line. The first that fails ends the test.
  void Play(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      try {
        if (Driver::IsCommand(line)) driver.Execute(line);
      } catch (const DriverError& failure) {
        throw DriverError(line + ": " + failure.what());
      }
    }
  }

  // Runs frames until the condition holds, and returns whether it came to.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
    for (float waited = 0; waited < seconds && !condition(); waited += Time::kFixedStep) app.Frame();
    return condition();
  }

  // Saves the frame when scripts/pictures is collecting.
  void Picture(const std::string& name) const {
    const char* gallery = std::getenv("TUMBLO_PICTURES");
    if (gallery) driver.Shot(std::filesystem::path(gallery) / (name + ".png"));
  }

  static bool IsShown(std::string_view selector) { return bool(FindVisible(selector)); }
  static std::string TextOf(std::string_view selector) { return ShownText(*FindVisible(selector)); }

  LogWatch log;
  Application app;
  Driver driver{app};

 private:
  static Options Made(const std::filesystem::path& data_folder, Options options, Clock clock) {
    setenv("TZ", "UTC", 1);
    options.data_dir = data_folder;
    options.simulated = clock == Clock::Simulated;
    if (!options.simulated) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (const char* window = std::getenv("TUMBLO_WINDOW"); window && !options.window) {
      options.window = ParseWindowSize(window);
    }
    return options;
  }
};

struct FreshFolder {
  TemporaryFolder folder;
};

// A fixture for a test that is one run.
class AppTest : public testing::Test, protected FreshFolder, protected AppRun {
 protected:
  explicit AppTest(Options options = {}) : AppRun(folder.Path(), std::move(options)) {}
};

// Ends the run's process here, as a kill would, with the test's verdict so far.
[[noreturn]] inline void EndProcess() {
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

// For a test of several runs in one data folder: each but the last is made inside this. The test must not have
// started an app or a server of its own yet.
inline void InOwnProcess(const std::function<void()>& work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    EXPECT_NO_THROW(work());
    EndProcess();
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the earlier run failed";
}

}  // namespace tumblo
