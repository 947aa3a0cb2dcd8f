/*
 * Loads two string tables from JSON files, English and the device's language, and looks keys up in
 * both. OnAwake publishes the instance and reads the packaged tables, so it must have run before
 * getValue, which uses the instance unchecked. A later init replaces both tables whole and merges
 * nothing.
 */
#include "framework/text/lanuage.h"

#include <algorithm>

#include "engine/io/files.h"
#include "platform/device.h"
#include "protocol/json.h"

namespace tumblo {
namespace {

// Numbers and flags count as their text. A file that is missing or malformed is an empty table.
std::map<std::string, std::string, std::less<>> ReadTable(const std::filesystem::path& folder, std::string language) {
  // Makes "English" into string_english.json. The letter is taken as unsigned char because
  // std::tolower is undefined for negative values.
  std::ranges::transform(language, language.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const std::optional<Json> json = Json::Parse(Files::Read(folder / ("string_" + language + ".json")).value_or(""));
  if (!json || !json->As<Json::Object>()) return {};

  std::map<std::string, std::string, std::less<>> table;
  for (const auto& [key, value] : *json->As<Json::Object>()) {
    if (const auto* text = value.As<std::string>()) table[key] = *text;
    // Strings were copied above without quotes. Null, arrays and nested objects match neither
    // test, so their keys are left out.
    if (value.As<std::int64_t>() || value.As<double>() || value.As<bool>()) table[key] = value.Dump();
  }
  return table;
}

}  // namespace

TEMPLATE_COMPONENT(Lanuage);

void Lanuage::OnAwake() {
  instance = this;
  initLanguage();
}

void Lanuage::initLanguage() { ReadTables(Files::AssetFolder() / "Lanuage"); }

void Lanuage::init() { ReadTables(Files::DataFolder()); }

void Lanuage::ReadTables(const std::filesystem::path& folder) {
  lanuage = ReadTable(folder, "English");
  curlanuage = ReadTable(folder, Device::Instance().Language());
}

std::string Lanuage::getValue(std::string_view key) {
  // English decides whether a key exists: one found only in the translated table still gives "".
  const auto english = instance->lanuage.find(key);
  if (english == instance->lanuage.end()) {
    Log::Error("不存在KEY: {}", key);
    return "";
  }
  const auto translated = instance->curlanuage.find(key);
  return translated == instance->curlanuage.end() ? english->second : translated->second;
}

}  // namespace tumblo
