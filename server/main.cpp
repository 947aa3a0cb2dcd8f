// tumblo-server: the stand-in for the game server, as a program of its own.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "protocol/json.h"
#include "server/core/files.h"
#include "server/local_server.h"

namespace tumblo::server {
namespace {

// In the form that the app takes with --settings.
Json SettingsFile(const ClientSettings& settings) {
  const Json::Object server = {
      {"base_url", settings.base_url}, {"ca_file", settings.ca_file}, {"key", settings.key}, {"iv", settings.iv}};
  return Json::Object{{"server", server},
                      {"dictionary", Json::Object{{"key", settings.dictionary_key}}},
                      {"upload", Json::Object{{"token", settings.upload_token}}}};
}

void RunUntilStopped(const LocalServer::Options& options) {
  // Blocked before the server's threads start, so that only this one hears them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  const LocalServer server(options);
  const std::filesystem::path settings_file = options.data_folder / "client-settings.json";
  WritePrivateFile(settings_file, SettingsFile(server.Settings()).Dump() + "\n");
  fmt::print("Listening at {}. Play with: tumblo --settings {}\n", server.Settings().base_url, settings_file.string());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace
}  // namespace tumblo::server

int main(int argc, char** argv) {
  using tumblo::server::LocalServer;

  LocalServer::Options options{.seed = std::random_device()(), .address = LocalServer::Address::Localhost};
  CLI::App app("Tumblo's game server, for this machine only.");
  app.add_option("--data-dir", options.data_folder, "Where the players, the keys and the certificate are kept")
      ->required();
  app.add_option("--port", options.port, "The port to listen on; 0 takes any that is free")
      ->check(CLI::Range(0, 65535));
  CLI11_PARSE(app, argc, argv);

  try {
    tumblo::server::RunUntilStopped(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tumblo-server: {}\n", error.what());
    return 1;
  }
}
