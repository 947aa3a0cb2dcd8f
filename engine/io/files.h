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
  // How far a write came.
  enum class Written {
    No,      // the file is as it was
    InFile,  // the file holds the new bytes, but a power cut may still bring back what it held before
    OnDisk,  // the file holds them, also after a power cut
  };
  // The file is whole, with the old bytes or the new, also after a kill or a power cut. Makes missing folders. A
  // failure is logged as a warning.
  [[nodiscard]] static Written Replace(const std::filesystem::path& file, std::string_view bytes);
  // Whether Replace got as far as the disk: where it did not, the file may already hold the new bytes.
  [[nodiscard]] static bool Write(const std::filesystem::path& file, std::string_view bytes);
  // Opens a new draft of the file for writing, under a name that the clean-up at start knows: its descriptor, or -1
  // with errno set.
  static int OpenDraft(const std::filesystem::path& file, std::filesystem::path& draft);
  // Makes what the folder lists (files made, renamed or removed in it) last through a power cut.
  [[nodiscard]] static bool SyncFolder(const std::filesystem::path& folder);

  // --- The engine's side

  // Makes the data folder and locks it for this process, then removes the drafts that a kill left in it and in its
  // folders. Throws std::runtime_error, with a line for the user.
  static void Open(const std::filesystem::path& data_folder);
  static void Close();
};

}  // namespace tumblo
