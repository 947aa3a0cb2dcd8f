/*
 * Passes each call on to the system through virtual methods, and keeps in one atomic pointer the
 * object that Used hands out, which is `own` until Use sets another.
 */
#include "engine/io/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tumblo {
namespace {

FileSystem own;
std::atomic<FileSystem*> used = &own;

}  // namespace

int FileSystem::Open(const std::filesystem::path& file, int flags) {
  // The mode counts only when the flags create the file; O_CLOEXEC keeps the descriptor from
  // programs that this process starts.
  return open(file.c_str(), flags | O_CLOEXEC, 0600);
}

ssize_t FileSystem::Write(int descriptor, std::string_view bytes) {
  return write(descriptor, bytes.data(), bytes.size());
}

int FileSystem::SyncData(int descriptor) { return fdatasync(descriptor); }
int FileSystem::SyncFolder(int descriptor) { return fsync(descriptor); }

int FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return rename(from.c_str(), to.c_str());
}

int FileSystem::Unlink(const std::filesystem::path& file) { return unlink(file.c_str()); }
int FileSystem::Close(int descriptor) { return close(descriptor); }

bool FileSystem::WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Write(descriptor, bytes);
    // A signal before the first byte is no failure, so the same bytes are tried again. After a
    // short write, only the rest is.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

FileSystem& FileSystem::Used() { return *used.load(std::memory_order_acquire); }
void FileSystem::Use(FileSystem* file_system) {
  used.store(file_system ? file_system : &own, std::memory_order_release);
}

}  // namespace tumblo
