#include "platform/desktop/desktop_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "platform/android_bridge.h"

extern char** environ;

namespace tumblo {
namespace {

constexpr const char* kOpener = "xdg-open";
// An opener that finds nothing to open with says so at once; one that is still busy by then has found something, and
// may stay until its browser closes.
constexpr auto kVerdictTime = std::chrono::seconds(3);
constexpr auto kPollInterval = std::chrono::milliseconds(10);

void SayNothingCanOpen() { AndroidBridge::Instance().ShowToast("No app can open this link"); }

// Waits for the opener's verdict, on another thread: whether it has opened the address.
bool Opened(pid_t opener) {
  const auto deadline = std::chrono::steady_clock::now() + kVerdictTime;
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(opener, &status, WNOHANG);
    if (ended == opener) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      if (WIFEXITED(status)) {
        Log::Warning("The browser did not open: {} ended with status {}", kOpener, WEXITSTATUS(status));
      } else {
        Log::Warning("The browser did not open: {} was stopped by signal {}", kOpener, WTERMSIG(status));
      }
      return false;
    }
    if (ended < 0 && errno != EINTR) return true;  // someone else has waited for it
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  // It is not waited for any further, but it still has to be once it ends.
  std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
  return true;
}

}  // namespace

void DesktopBrowser::Launch(const std::string& address) {
  Record("Open", address);
  if (headless_) return;

  pid_t opener = 0;
  std::string program = kOpener;
  std::string argument = address;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  if (const int failure = posix_spawnp(&opener, kOpener, nullptr, nullptr, arguments, environ); failure != 0) {
    Log::Warning("The browser did not open: {}: {}", kOpener, std::strerror(failure));
    SayNothingCanOpen();
    return;
  }
  const auto opened = std::make_shared<bool>(true);
  Background::Run([opener, opened] { *opened = Opened(opener); }, Action{Ref<const Tracked>(&life_), [opened] {
                                                                           if (!*opened) SayNothingCanOpen();
                                                                         }});
}

}  // namespace tumblo
