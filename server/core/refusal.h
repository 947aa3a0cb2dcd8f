// Thrown by a feature to turn a request down. Nothing that the request did is kept, and the player may see the message.
#pragma once

#include <stdexcept>
#include <string>

namespace tumblo::server {

class Refusal : public std::runtime_error {
 public:
  // The `code` of the reply.
  enum class Code { Declined = 1, Malformed = 400, NotLoggedIn = 401, Repeated = 409 };

  explicit Refusal(const std::string& message, Code code = Code::Declined) : runtime_error(message), code_(code) {}

  int Number() const { return static_cast<int>(code_); }

 private:
  Code code_;
};

// For what no sound client would send.
inline void RequireWellFormed(bool condition) {
  if (!condition) throw Refusal("The request is not valid.", Refusal::Code::Malformed);
}

}  // namespace tumblo::server
