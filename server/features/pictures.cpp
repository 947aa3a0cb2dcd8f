// The picture host: whatever is baked from assets/Pictures/server/.
#include <algorithm>
#include <cctype>

#include "server/core/api.h"
#include "server/core/files.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

constexpr std::string_view kPrefix = "/pictures/";
constexpr std::string_view kSuffix = ".png";

// With no dot before its ending and no slash in front, a name cannot lead out of the folder.
bool IsPictureName(std::string_view name) {
  if (!name.ends_with(kSuffix) || name.starts_with('/')) return false;
  name.remove_suffix(kSuffix.size());
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; });
}

Response Picture(Call&, const Request& request) {
  const std::string name = request.path.substr(kPrefix.size());
  const auto bytes = IsPictureName(name) ? ReadFile(AssetsFolder() / "Pictures/server" / name) : std::nullopt;
  return bytes ? Response{.body = *bytes, .content_type = "image/png"} : Response::Status(404);
}

}  // namespace

void AddPictures(Api& api) { api.Get(std::string(kPrefix), Picture); }

}  // namespace tumblo::server
