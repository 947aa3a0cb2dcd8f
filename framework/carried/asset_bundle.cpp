/*
 * Turns a downloaded JSON text into a bundle held in memory and back, and serves files and
 * templates from it by name. StaysInFolder is the name check that the loaders apply before they
 * build a path.
 */
#include "framework/carried/asset_bundle.h"

#include <algorithm>

#include "framework/text/split.h"
#include "protocol/cipher.h"

namespace tumblo {

AssetBundle::Handle AssetBundle::Unpack(std::string_view bytes) {
  const auto packed = FromJson<TextMap<std::string>>(bytes);
  if (!packed) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  for (const auto& [name, text] : *packed) {
    std::optional<std::string> file = FromBase64(text);
    // One file that is not Base64 refuses the whole bundle, so a caller cannot get a partly filled
    // one.
    if (!file) return nullptr;
    bundle->files_[name] = std::move(*file);
  }
  return bundle;
}

std::string AssetBundle::Pack(const TextMap<std::string>& files) {
  TextMap<std::string> packed;
  for (const auto& [name, bytes] : files) packed[name] = ToBase64(bytes);
  return ToJson(packed);
}

std::optional<std::string> AssetBundle::LoadFile(const std::string& name) const {
  const auto file = files_.find(name);
  return file == files_.end() ? std::nullopt : std::optional(file->second);
}

Template AssetBundle::LoadTemplate(const std::string& name) const {
  const std::optional<std::string> xml = LoadFile(name + ".xml");
  return xml ? Template::Parse(*xml, name + ".xml") : Template();
}

bool StaysInFolder(std::string_view name) {
  // The length is given because the second character is a zero byte, at which the view would
  // otherwise end.
  constexpr std::string_view kNeverInAName("\\\0", 2);
  const auto leads_out = [](std::string_view step) { return step.empty() || step == "." || step == ".."; };
  // Whole steps are compared: "a/../b" is refused, while "a..b" passes.
  return name.find_first_of(kNeverInAName) == std::string_view::npos &&
         std::ranges::none_of(Split(name, '/'), leads_out);
}

}  // namespace tumblo
