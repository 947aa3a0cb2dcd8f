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

// A draft is the file's name, this and the six letters that make it unique.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kDraftLetters = 6;

bool IsDraft(std::string_view name) {
  const std::size_t mark = name.rfind(kDraftMark);
  return mark != std::string_view::npos && name.size() - mark == kDraftMark.size() + kDraftLetters;
}

// Only the folder and its own folders: what the game keeps is never deeper.
void RemoveDrafts(const fs::path& folder) {
  std::error_code listing;
  for (auto entry = fs::recursive_directory_iterator(folder, listing);
       !listing && entry != fs::recursive_directory_iterator(); entry.increment(listing)) {
    if (entry.depth() > 0) entry.disable_recursion_pending();
    std::error_code ignored;
    if (IsDraft(entry->path().filename().string()) && entry->is_regular_file(ignored))
      fs::remove(entry->path(), ignored);
  }
}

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

// Until the folder is synced, a power cut may bring back the file that the rename replaced.
bool Files::Write(const fs::path& file, std::string_view bytes) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  MakePrivateFolder(folder);
  std::string draft = fmt::format("{}{}{}", file.string(), kDraftMark, std::string(kDraftLetters, 'X'));
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  const bool written = descriptor >= 0 && WriteAll(descriptor, bytes) && rename(draft.c_str(), file.c_str()) == 0;
  if (!written) Log::Warning("cannot write {}: {}", file.string(), std::strerror(errno));
  if (descriptor >= 0) close(descriptor);
  if (descriptor >= 0 && !written) unlink(draft.c_str());
  return written && SyncFolder(folder);
}

bool Files::SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  if (!synced) Log::Warning("cannot sync the folder {}: {}", folder.string(), std::strerror(errno));
  if (descriptor >= 0) close(descriptor);
  return synced;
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
  RemoveDrafts(data_folder_path);
}

void Files::Close() {
  if (lock_descriptor >= 0) close(std::exchange(lock_descriptor, -1));
}

}  // namespace tumblo
