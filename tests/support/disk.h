// The file system as the data folder's lasting files use it, for a test to fail or watch.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/file_system.h"

namespace tumblo {

// The file system as the store uses it, with each call noted by the name of its file, and a disk that can be full,
// fail a folder's sync, or hold syncs back.
class Disk : public FileSystem {
 public:
  Disk() { FileSystem::Use(this); }
  ~Disk() override { FileSystem::Use(nullptr); }

  // Each call as "what file", a draft without its letters: "write prefs.log", "rename prefs.json.draft prefs.json".
  std::vector<std::string> Calls() {
    const std::scoped_lock lock(mutex_);
    return calls_;
  }
  int Count(std::string_view call) {
    const std::vector<std::string> calls = Calls();
    return static_cast<int>(std::ranges::count(calls, call));
  }
  // Writes only a few bytes more, then fails for want of space.
  void Fill(bool full) {
    const std::scoped_lock lock(mutex_);
    room_ = full ? std::optional<std::size_t>(5) : std::nullopt;
  }
  void FailFolderSyncs(int count) {
    const std::scoped_lock lock(mutex_);
    failed_folder_syncs_ = count;
  }
  void HoldSyncs(bool hold) {
    {
      const std::scoped_lock lock(mutex_);
      hold_ = hold;
    }
    released_.notify_all();
  }

  int Open(const std::filesystem::path& file, int flags) override {
    const int descriptor = FileSystem::Open(file, flags);
    const std::scoped_lock lock(mutex_);
    if (descriptor >= 0) names_[descriptor] = NameOf(file);
    return descriptor;
  }
  ssize_t Write(int descriptor, std::string_view bytes) override {
    std::unique_lock lock(mutex_);
    Note("write", descriptor);
    if (room_) {
      if (*room_ == 0) {
        errno = ENOSPC;
        return -1;
      }
      bytes = bytes.substr(0, *room_);
      *room_ -= bytes.size();
    }
    lock.unlock();
    return FileSystem::Write(descriptor, bytes);
  }
  int SyncData(int descriptor) override {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return !hold_; });
    Note("sync", descriptor);
    return FileSystem::SyncData(descriptor);
  }
  int SyncFolder(int descriptor) override {
    const std::scoped_lock lock(mutex_);
    Note("sync", descriptor);
    if (failed_folder_syncs_ > 0) {
      --failed_folder_syncs_;
      errno = EIO;
      return -1;
    }
    return FileSystem::SyncFolder(descriptor);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const std::scoped_lock lock(mutex_);
    calls_.push_back(fmt::format("rename {} {}", NameOf(from), NameOf(to)));
    return FileSystem::Rename(from, to);
  }
  int Unlink(const std::filesystem::path& file) override {
    const std::scoped_lock lock(mutex_);
    calls_.push_back("unlink " + NameOf(file));
    return FileSystem::Unlink(file);
  }

 private:
  static std::string NameOf(const std::filesystem::path& file) {
    if (std::filesystem::is_directory(file)) return "folder";
    std::string name = file.filename().string();
    if (const std::size_t draft = name.find(".draft-"); draft != name.npos) name.resize(draft + 6);
    return name;
  }
  void Note(std::string_view what, int descriptor) { calls_.push_back(fmt::format("{} {}", what, names_[descriptor])); }

  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<std::string> calls_;
  std::map<int, std::string> names_;
  std::optional<std::size_t> room_;
  int failed_folder_syncs_ = 0;
  bool hold_ = false;
};

}  // namespace tumblo
