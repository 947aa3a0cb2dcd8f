/*
 * Turns the settings text into a checked Settings value. ReadSection fills the records field by
 * field, and the Check functions then test values and trim addresses. Whatever breaks a rule
 * throws SettingsError through Require or Parse, so a caller gets complete settings or none.
 */
#include "framework/config/settings.h"

#include <fmt/core.h>

#include "protocol/cipher.h"

namespace tumblo {
namespace {

// The rule is worded to follow the quoted key, as in "server.key" must be 16 bytes long.
void Require(bool sound, std::string_view key, std::string_view rule) {
  if (!sound) throw SettingsError(fmt::format("\"{}\" {}", key, rule));
}

// Unlike a reply, a settings file may hold nothing that we do not know: it would be a slip of the pen.
template <Record Section>
void ReadSection(const Json& json, Section& section, const std::string& prefix) {
  // The caller must have made sure that json is an object, as Parse and the nested case below do.
  // Fields that the file leaves out are not visited and keep the value they had.
  for (const auto& member : *json.As<Json::Object>()) {
    const std::string& name = member.first;
    const Json& value = member.second;
    const std::string key = prefix + name;
    bool known = false;
    ForEachField(section, [&]<class Field>(const char* field_name, Field& field) {
      if (name != field_name) return;
      known = true;
      // Chosen at compile time, since a field is either a section or a plain value. A section is
      // read by recursion with a longer prefix, so errors name the full key, such as
      // "server.base_url".
      if constexpr (Record<Field>) {
        Require(value.As<Json::Object>(), key, "must be an object");
        ReadSection(value, field, key + ".");
      } else {
        // Null is turned away before ReadJson is asked about it.
        Require(!value.IsNull() && ReadJson(value, field), key, "has a value of the wrong type");
      }
    });
    Require(known, key, "is not a setting");
  }
}

bool HasScheme(std::string_view address, std::string_view scheme) {
  return address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/' &&
         address.find_first_of(" \t\r\n") == std::string_view::npos;
}

void CheckAddress(std::string_view address, std::string_view key) {
  Require(HasScheme(address, "https://") || HasScheme(address, "http://"), key, "must be an http or https address");
}

// Paths are appended to a base address, and begin with a slash of their own.
void TrimSlashes(std::string& address) { address.erase(address.find_last_not_of('/') + 1); }

void CheckServer(ServerSettings& server) {
  // The section may be left out altogether, but one filled field makes the address, key and iv
  // compulsory. The ca_file is not checked here.
  if (server.base_url.empty() && server.ca_file.empty() && server.key.empty() && server.iv.empty()) return;
  Require(HasScheme(server.base_url, "https://"), "server.base_url", "must be an https address");
  Require(server.key.size() == kCipherKeySize, "server.key", "must be 16 bytes long");
  Require(server.iv.size() == kCipherKeySize, "server.iv", "must be 16 bytes long");
  TrimSlashes(server.base_url);
}

void CheckService(ServiceSettings& service, std::string_view key) {
  // A service without an address is accepted as it is.
  if (service.base_url.empty()) return;
  CheckAddress(service.base_url, key);
  TrimSlashes(service.base_url);
}

void CheckPages(PageSettings& pages) {
  CheckAddress(pages.store, "pages.store");
  CheckAddress(pages.terms, "pages.terms");
  CheckAddress(pages.privacy, "pages.privacy");
  CheckAddress(pages.vip, "pages.vip");
  // The one page that may be left empty; the others must hold an address.
  if (!pages.downloads.empty()) CheckAddress(pages.downloads, "pages.downloads");
  Require(HasScheme(pages.contact, "mailto:"), "pages.contact", "must be a mailto address");
  TrimSlashes(pages.store);
}

}  // namespace

TextMap<std::string> AttributionSettings::SampleEventTokens() {
  return {
      {"Tumblo_ShowPopUI_ExtraBalls", "test01"},
      {"Tumblo_ShowPopUI_OneMoreSlot", "test02"},
      {"Tumblo_PopUI_ExtraBalls_Click_CashBuy", "test03"},
      {"Tumblo_Main_Click_OpenShop", "test04"},
      {"Tumblo_Main_Click_AddBall", "test05"},
      {"Dovrin_Pay_Success", "test06"},
      {"Dovrin_Ads_Watch_Revenue", "test07"},
  };
}

Settings Settings::Parse(std::string_view json) {
  const std::optional<Json> file = Json::Parse(json);
  // Text that is not JSON and JSON of another kind, such as a list, end in the same error. Past
  // this line, ReadSection can rely on an object.
  if (!file || !file->As<Json::Object>()) throw SettingsError("the settings are not a JSON object");
  Settings settings;
  ReadSection(*file, settings, "");
  // The checks follow the reading because they look at several fields together and rewrite some of
  // them.
  CheckServer(settings.server);
  CheckService(settings.promotion, "promotion.base_url");
  CheckService(settings.dictionary, "dictionary.base_url");
  CheckService(settings.location, "location.base_url");
  CheckPages(settings.pages);
  Require(!settings.store.package_id.empty(), "store.package_id", "must not be empty");
  Require(settings.socket.port > 0 && settings.socket.port <= 65535, "socket.port", "must be from 1 to 65535");
  return settings;
}

}  // namespace tumblo
