// A plain HTTP server on the loopback interface, for as long as it exists.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace tumblo {

class HttpListener {
 public:
  // `route` adds the handlers.
  explicit HttpListener(const std::function<void(httplib::Server&)>& route) {
    route(server_);
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~HttpListener() {
    server_.stop();
    thread_.join();
  }

  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace tumblo
