// A bundle: templates and files in one download. It is a JSON object from each file's name to its bytes in Base64.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "protocol/record.h"

namespace tumblo {

class AssetBundle {
 public:
  using Handle = std::shared_ptr<const AssetBundle>;

  // Null for bytes that are no bundle.
  static Handle Unpack(std::string_view bytes);
  static std::string Pack(const TextMap<std::string>& files);

  std::optional<std::string> LoadFile(const std::string& name) const;
  // From "<name>.xml"; empty when there is none. Throws TemplateError.
  Template LoadTemplate(const std::string& name) const;

 private:
  TextMap<std::string> files_;
};

// Whether a file of that name would lie inside the folder that it is asked for in.
bool StaysInFolder(std::string_view name);

}  // namespace tumblo
