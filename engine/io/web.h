// Web requests that never block a frame. Certificates are always verified.
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/motion/routine.h"

namespace tumblo {

struct FormPart {
  std::string name;
  std::string bytes;
  std::string file_name;  // with content_type, makes it a file
  std::string content_type;
};

struct WebRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::vector<FormPart> form;  // sent as multipart, in place of the body
  int timeout_seconds = 0;     // 0 waits for ever
  bool allow_file = false;     // "file://" is refused unless the address is our own
  std::size_t max_reply_bytes = 16 << 20;
};

struct WebReply {
  int status = 0;
  std::string body;
  std::string error;  // a transport failure or an error status

  bool Ok() const { return error.empty(); }
};

class Web {
 public:
  class Pending;

  // Calls back exactly once, at the start of a later frame. The request is made even if nobody is left to hear.
  static void Send(const WebRequest& request, Callback<const WebReply&> done);
  // For routines: `const WebReply reply = co_await Web::Fetch(request);` with `request` a named variable.
  static Pending Fetch(const WebRequest& request);

  static std::string PercentEncode(std::string_view text);
  // Without the port; empty for what is no address.
  static std::string HostOf(const std::string& address);

  // Trusts that file's certificates, and no others, for one host.
  static void TrustFor(std::string host, std::string ca_file);
  // Sends whatever is addressed to the host to that port of this machine.
  static void RouteToLoopback(std::string host, int port);

  // While it is set, replies that have come are not delivered: a slow network, on simulated time.
  static void HoldReplies(bool hold);

  // --- The engine's side

  // Requests then reach their servers one at a time, in the order in which they were sent, and only while
  // WaitForAll blocks, so that a seeded run repeats.
  static void SendOneAtATime();
  // Delivers the replies that have come, in the order in which they ended.
  static void Poll();
  // Those sent whose replies have not been delivered.
  static int InFlight();
  // Blocks until every request sent has its reply, or for that long; delivers nothing.
  static void WaitForAll(float seconds);
  static void Close();
};

class Web::Pending {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const {
    routine.promise().wait = {.condition = [reply = reply_] { return reply->has_value(); }};
  }
  WebReply await_resume() const { return std::move(**reply_); }

 private:
  friend class Web;

  std::shared_ptr<std::optional<WebReply>> reply_ = std::make_shared<std::optional<WebReply>>();
};

}  // namespace tumblo
