// The app's texts: English, overlaid with the table of the device's language where there is one.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/text/replace_all.h"

namespace tumblo {

class Lanuage : public Component {
 public:
  static inline Ref<Lanuage> instance;

  // "" for a key that the English table lacks, which is logged.
  static std::string getValue(std::string_view key);
  // The text with `value` in place of its "{0}".
  template <class Value>
  static std::string getValue(std::string_view key, const Value& value) {
    return ReplaceAll(getValue(key), "{0}", fmt::format("{}", value));
  }

  // Reads the tables from the data folder in place of the packaged ones.
  void init();

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  void OnAwake() override;
  void initLanguage();
  void ReadTables(const std::filesystem::path& folder);

  Table lanuage;
  Table curlanuage;
};

}  // namespace tumblo
