// Takes HTTPS requests on the loopback interface, with a thread for each connection.
#pragma once

#include <functional>
#include <memory>

#include "server/net/certificate.h"
#include "server/net/http.h"

namespace tumblo::server {

class HttpsListener {
 public:
  using Handler = std::function<Response(Request)>;

  // Claims the port, or any free one for 0; throws std::runtime_error when it cannot.
  HttpsListener(const Certificate& certificate, int port);
  ~HttpsListener();

  int Port() const;

  void Start(Handler handler);
  // Cuts every connection, and returns when no handler is running any more.
  void Stop();

 private:
  class Connections;

  std::unique_ptr<Connections> connections_;
};

}  // namespace tumblo::server
