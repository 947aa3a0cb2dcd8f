// The calls on the file system that the data folder's lasting files go through, so that a test can fail any one of
// them, as a full or failing disk would, or see the order in which they were made.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace tumblo {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Each returns what the system's own call does, and sets errno where it fails. A file is made for its owner alone.
  virtual int Open(const std::filesystem::path& file, int flags);
  virtual ssize_t Write(int descriptor, std::string_view bytes);
  virtual int SyncData(int descriptor);
  // Of a folder, opened with O_DIRECTORY: makes what it lists last through a power cut.
  virtual int SyncFolder(int descriptor);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Unlink(const std::filesystem::path& file);
  virtual int Close(int descriptor);

  // All of it, however many calls that takes. False where one fails, and the file may then hold a part.
  bool WriteAll(int descriptor, std::string_view bytes);

  // The one in use: the system's own, unless a test has set another, which it keeps alive while it is set. Safe on
  // any thread, while it is not being changed.
  static FileSystem& Used();
  // Null for the system's own.
  static void Use(FileSystem* file_system);
};

}  // namespace tumblo
