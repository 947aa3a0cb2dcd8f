/*
 * Reads and parses the settings file and checks the certificate file it names; a SettingsError
 * raised on the way leaves with the file's name in front.
 */
#include "app/settings_file.h"

#include <fmt/core.h>

#include "engine/io/files.h"

namespace tumblo {

Settings ReadSettingsFile(const std::filesystem::path& file) try {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw SettingsError("the file cannot be read");
  Settings settings = Settings::Parse(*text);
  if (std::string& ca_file = settings.server.ca_file; !ca_file.empty()) {
    // Joining to an absolute path yields that path unchanged. From conf/a.json, "ca.pem" becomes
    // conf/ca.pem.
    ca_file = file.parent_path() / ca_file;
    if (!Files::Read(ca_file)) throw SettingsError("\"server.ca_file\" names no readable file");
  }
  return settings;
} catch (const SettingsError& failure) {
  throw SettingsError(fmt::format("{}: {}", file.string(), failure.what()));
}

}  // namespace tumblo
