// The packaged assets, and the files in the user's data folder, which only their owner may read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tumblo {

class Files {
 public:
  static const std::filesystem::path& AssetFolder();
  static const std::filesystem::path& DataFolder();

  static std::optional<std::string> Read(const std::filesystem::path& file);
  // By its path under the asset folder, with its extension.
  static std::optional<std::string> ReadAsset(std::string_view path);
  // The file is whole or as it was. Makes missing folders. A failure is logged as a warning.
  [[nodiscard]] static bool Write(const std::filesystem::path& file, std::string_view bytes);

  // --- The engine's side

  // Makes the data folder and locks it for this process. Throws std::runtime_error, with a line for the user.
  static void Open(const std::filesystem::path& data_folder);
  static void Close();
};

}  // namespace tumblo
