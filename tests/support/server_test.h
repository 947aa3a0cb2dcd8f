// A fixture with the local server alone, and a client of its own that speaks to it over TLS.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include "protocol/base_data.h"
#include "protocol/cipher.h"
#include "server/core/game_content.h"
#include "server/local_server.h"
#include "tests/support/temporary_folder.h"

namespace tumblo::server {

class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    Restart();
    LogIn("first device");
  }

  void Restart() {
    client.reset();
    server.reset();
    const auto clock = [this] { return std::chrono::system_clock::time_point(std::chrono::hours(hours_since_1970)); };
    server.emplace(
        LocalServer::Options{.data_folder = folder.Path(), .clock = clock, .address = LocalServer::Address::Localhost});
    client.emplace("localhost", server->Settings().port);
    client->set_address_family(AF_INET);
    client->set_ca_cert_path(server->Settings().ca_file);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_url_encode(false);
  }

  void LogIn(const char* device) {
    const PlayerInfo player = *Post("/account/login", LoginBody{.deviceId = device}).data;
    caller = {.uid = player.uid, .accessToken = player.accessToken};
  }

  // The reply to a JSON text, which has to come with status 200.
  template <class Data = PlayerInfo>
  Reply<Data> PostText(const std::string& path, const std::string& json) {
    const ClientSettings& settings = server->Settings();
    const httplib::Result reply = client->Post(path, Encipher(json, settings.key, settings.iv), "application/json");
    if (!reply || reply->status != 200) throw std::runtime_error(path + " was not answered");
    return FromJson<Reply<Data>>(Decipher(reply->body, settings.key, settings.iv).value()).value();
  }

  template <class Data = PlayerInfo, class Body = Common>
  Reply<Data> Post(const std::string& path, Body body = {}) {
    body.commonParam = caller;
    return PostText<Data>(path, ToJson(body));
  }

  BaseData StartData() { return *Post<BaseData>("/index/baseData").data; }
  // The player's record, without what a start of the app would set off.
  PlayerInfo Player() { return *Post("/push/tokenBind", BindPushTokenBody{.token = "push"}).data; }

  TemporaryFolder folder;
  std::atomic<int> hours_since_1970 = 492'564;  // a noon
  std::optional<LocalServer> server;
  std::optional<httplib::SSLClient> client;
  CommonParam caller;
};

}  // namespace tumblo::server
