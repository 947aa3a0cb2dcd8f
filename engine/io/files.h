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
  // The file is whole or as it was, also after a power cut once this has returned true. Makes missing folders. A
  // failure is logged as a warning.
  [[nodiscard]] static bool Write(const std::filesystem::path& file, std::string_view bytes);
  // Makes what the folder lists (files made, renamed or removed in it) last through a power cut.
  [[nodiscard]] static bool SyncFolder(const std::filesystem::path& folder);

  // --- The engine's side

  // Makes the data folder and locks it for this process, then removes the drafts that a kill left in it and in its
  // folders. Throws std::runtime_error, with a line for the user.
  static void Open(const std::filesystem::path& data_folder);
  static void Close();
};

}  // namespace tumblo
