// What --settings can set: every host, key and identifier that the app uses. docs/settings.md lists them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/record.h"

namespace tumblo {

// All empty: the app starts a server of its own.
struct ServerSettings {
  RECORD;
  FIELD(std::string, base_url);
  FIELD(std::string, ca_file);  // the only authority trusted for that host; the system's when empty
  FIELD(std::string, key);
  FIELD(std::string, iv);
};

// An outside service. Without an address of its own, the game server stands in for it.
struct ServiceSettings {
  RECORD;
  FIELD(std::string, base_url);
  FIELD(std::string, key);
};

struct UploadSettings {
  RECORD;
  FIELD(std::string, user_name, "Pelnix");
  FIELD(std::string, token);
};

struct PageSettings {
  RECORD;
  FIELD(std::string, store, "https://store.tumblo.example");
  FIELD(std::string, terms, "https://www.tumblo.example/terms");
  FIELD(std::string, privacy, "https://www.tumblo.example/privacy");
  FIELD(std::string, vip, "https://www.tumblo.example/vip");
  FIELD(std::string, contact, "mailto:support@tumblo.example");
  FIELD(std::string, downloads);
};

struct AdSettings {
  RECORD;
  FIELD(std::string, mopub_android_unit);
  FIELD(std::string, mopub_ios_unit);
  FIELD(std::string, mopub_android_banner_unit);
  FIELD(std::string, mopub_android_interstitial_unit);
  FIELD(std::string, admob_test_unit);
  FIELD(std::string, applovin_key);
  FIELD(std::string, ironsource_android_key);
  FIELD(std::string, ironsource_ios_key);
  FIELD(std::string, test_list_url);  // placements for developers to try
};

struct AttributionSettings {
  RECORD;
  FIELD(std::string, android_key);
  FIELD(std::string, ios_key);
  // By event name. Reading this key replaces the whole table.
  FIELD(TextMap<std::string>, event_tokens, SampleEventTokens());

  static TextMap<std::string> SampleEventTokens();
};

struct StoreSettings {
  RECORD;
  FIELD(std::string, package_id, "com.zorvel.tumblo");
  FIELD(std::string, ios_secret);
};

struct SocketSettings {
  RECORD;
  FIELD(std::string, ip);
  FIELD(int, port, 28888);
};

// For the developers' scaffolds, which ask for nothing while these are empty.
struct DeveloperSettings {
  RECORD;
  FIELD(std::string, picture_url);
  FIELD(std::string, json_url);
  FIELD(std::string, invitation_url);
  FIELD(std::string, placement_id, "0123456789abcdef");
  FIELD(std::string, device_id, "test-device");
  FIELD(std::string, phone, "test-phone");
};

// Its text names the key, and never shows the value.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  RECORD;
  FIELD(ServerSettings, server);
  FIELD(ServiceSettings, promotion);
  FIELD(ServiceSettings, dictionary);
  FIELD(ServiceSettings, location);
  FIELD(UploadSettings, upload);
  FIELD(PageSettings, pages);
  FIELD(AdSettings, ads);
  FIELD(AttributionSettings, attribution);
  FIELD(StoreSettings, store);
  FIELD(SocketSettings, socket);
  FIELD(DeveloperSettings, developer);

  // Throws SettingsError for an unknown key or a bad value.
  static Settings Parse(std::string_view json);

  const std::string& AddressOf(const ServiceSettings& service) const {
    return service.base_url.empty() ? server.base_url : service.base_url;
  }
};

}  // namespace tumblo
