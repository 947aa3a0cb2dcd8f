// The stand-in for the game server, the picture host, the promotion list and the dictionary. It speaks real HTTPS on
// the loopback interface, from its construction to its destruction.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/net/http.h"

namespace tumblo::server {

struct GameContent;  // server/core/game_content.h

// What an app needs to talk to this server.
struct ClientSettings {
  std::string host;  // of every address below; the app routes it to `port` of this machine
  int port = 0;
  std::string base_url;
  std::string ca_file;
  std::string key;
  std::string iv;
  std::string dictionary_key;
  std::string upload_token;
};

class LocalServer {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;
  using ContentEdit = std::function<void(GameContent&)>;

  enum class Address {
    Fixed,      // a made-up host with no port, so that pictures cached by address outlive the run
    Localhost,  // https://localhost:port, which any client can reach
  };

  struct Options {
    std::filesystem::path data_folder;                 // made if it is missing
    int port = 0;                                      // 0 takes any that is free
    WallClock clock = std::chrono::system_clock::now;  // called on the server's threads
    std::uint64_t seed = 0;                            // of every spin and shuffle; never of a secret
    Address address = Address::Fixed;
    ContentEdit edit_content;  // applied before the first request
  };

  // Stands between the connection and the server, for tests. `serve` runs the request; a hook may change what that
  // returns, or answer without it:
  //
  //   server.SetHook([](const Request& request, const Serve& serve) {
  //     return request.path == "/slot/play" ? Response::Status(503) : serve();
  //   });
  //
  // It sees the game's bodies and replies in the clear, and runs on the server's threads, one request at a time.
  using Hook = std::function<Response(const Request& request, const Serve& serve)>;

  // Throws std::runtime_error when the folder, the content or the port cannot be used.
  explicit LocalServer(Options options);
  ~LocalServer();

  const ClientSettings& Settings() const;

  // Both take effect from the next request, and may be called from any thread but a hook's.
  void SetHook(Hook hook);
  void EditContent(const ContentEdit& edit);

 private:
  class Running;

  std::unique_ptr<Running> running_;
};

}  // namespace tumblo::server
