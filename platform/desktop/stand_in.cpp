#include "platform/desktop/stand_in.h"

#include <thread>

#include "engine/motion/routine.h"

namespace tumblo {
namespace {

// Enough for any test, and no leak in a long game.
constexpr std::size_t kCallsKept = 1000;

}  // namespace

void StandIn::Script(std::string call, Behaviour behaviour) { script_[std::move(call)] = behaviour; }

std::vector<std::string> StandIn::Calls(std::string_view name) const {
  std::vector<std::string> found;
  for (const Call& call : calls_) {
    if (call.name == name) found.push_back(call.arguments);
  }
  return found;
}

void StandIn::Record(std::string_view name, std::string arguments) {
  if (calls_.size() == kCallsKept) calls_.pop_front();
  calls_.push_back({std::string(name), std::move(arguments)});
}

Behaviour StandIn::Scripted(std::string_view name, std::string_view subject) const {
  auto found = script_.find(fmt::format("{} {}", name, subject));
  if (found == script_.end()) found = script_.find(name);
  return found == script_.end() ? Behaviour() : found->second;
}

void StandIn::Respond(const Behaviour& behaviour, std::function<void()> answer) {
  if (behaviour.silent) return;
  After(behaviour.delay, {&life_, [other_thread = behaviour.other_thread, answer = std::move(answer)] {
                            other_thread ? std::thread(answer).join() : answer();
                          }});
}

void StandIn::Serve(std::string_view name, const std::string& subject, std::function<void(bool)> answer) {
  Record(name, subject);
  const Behaviour behaviour = Scripted(name, subject);
  Respond(behaviour, [succeeded = !behaviour.fail, answer = std::move(answer)] { answer(succeeded); });
}

}  // namespace tumblo
