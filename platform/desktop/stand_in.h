// What every stand-in has: a record of the calls made to it, and answers that a test can script.
//
//   platform.admob.Script("Load", {.fail = true});          // every load
//   platform.admob.Script("Load unit-1", {.delay = 30});    // the loads of one placement
//   EXPECT_THAT(platform.admob.Calls("Load"), ElementsAre("unit-1"));
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace tumblo {

struct Behaviour {
  bool fail = false;
  bool silent = false;  // never answers
  float delay = 0;      // seconds, on top of the frame or two that every answer takes
  bool other_thread = false;
};

class StandIn {
 public:
  // Holds for the call's name, or for its name, a blank and its subject, until it is scripted anew.
  void Script(std::string call, Behaviour behaviour);
  // The arguments of the latest calls of that name, oldest first.
  std::vector<std::string> Calls(std::string_view name) const;
  void ForgetCalls() { calls_.clear(); }

 protected:
  // Secrets are left out of the arguments.
  void Record(std::string_view name, std::string arguments = {});
  Behaviour Scripted(std::string_view name, std::string_view subject = {}) const;
  // Runs `answer` later, as scripted. It may be on another thread, but the main one waits meanwhile.
  void Respond(const Behaviour& behaviour, std::function<void()> answer);
  // Records a call and responds to it, telling `answer` whether it has succeeded.
  void Serve(std::string_view name, const std::string& subject, std::function<void(bool)> answer);

 private:
  struct Call {
    std::string name;
    std::string arguments;
  };

  Tracked life_;
  std::deque<Call> calls_;
  std::map<std::string, Behaviour, std::less<>> script_;
};

}  // namespace tumblo
