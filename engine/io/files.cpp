#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;

fs::path data_folder_path;
int lock_descriptor = -1;

void MakePrivateFolder(const fs::path& folder) {
  std::error_code shows_on_opening;
  if (fs::create_directories(folder, shows_on_opening)) fs::permissions(folder, fs::perms::owner_all, shows_on_opening);
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fdatasync(descriptor) == 0;
}

}  // namespace

const fs::path& Files::AssetFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder;
}

const fs::path& Files::DataFolder() { return data_folder_path; }

std::optional<std::string> Files::Read(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::ReadAsset(std::string_view path) { return Read(AssetFolder() / path); }

bool Files::Write(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) MakePrivateFolder(file.parent_path());
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  const bool written = descriptor >= 0 && WriteAll(descriptor, bytes) && rename(draft.c_str(), file.c_str()) == 0;
  if (!written) Log::Warning("cannot write {}: {}", file.string(), std::strerror(errno));
  if (descriptor >= 0) close(descriptor);
  if (descriptor >= 0 && !written) unlink(draft.c_str());
  return written;
}

void Files::Open(const fs::path& data_folder) {
  data_folder_path = fs::absolute(data_folder);
  MakePrivateFolder(data_folder_path);
  const int lock = open((data_folder_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) {
    throw std::runtime_error(
        fmt::format("cannot use the data folder {}: {}", data_folder.string(), std::strerror(errno)));
  }
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw std::runtime_error(
        fmt::format("Another copy of the game is using the data folder {}.\n"
                    "Close that copy, or start this one with --data-dir and another folder.",
                    data_folder.string()));
  }
  lock_descriptor = lock;
}

void Files::Close() {
  if (lock_descriptor >= 0) close(std::exchange(lock_descriptor, -1));
}

}  // namespace tumblo
