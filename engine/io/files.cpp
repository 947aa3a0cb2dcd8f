/*
 * Reads whole files, and replaces a file by way of a draft beside it that is renamed over it. Open
 * comes first for anything in the data folder: it sets the path that DataFolder returns, which is
 * empty until then, and takes the lock that Close gives up. Replace makes the folder, gets its
 * draft from OpenDraft, fills and renames it, and ends with SyncFolder. Those steps on the draft
 * go through FileSystem::Used, while the lock calls the system directly.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/io/file_system.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;

fs::path data_folder_path;
// It is -1 while no lock is held. The lock lasts as long as this stays open, and the system closes
// it when the process ends, so a kill leaves no lock behind.
int lock_descriptor = -1;

// A draft is the file's name, this and the six letters that make it unique.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kDraftLetters = 6;

bool IsDraft(std::string_view name) {
  // In "save.json.draft-a1B2c3" the mark is at 9 of 22 characters, which leaves 13: 7 for the mark
  // and 6 letters. "x.draft-notes" leaves 12 and is kept.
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
  // A folder that was there before keeps its permissions. An error is dropped here because opening
  // a file in the folder will fail and report it.
  if (fs::create_directories(folder, shows_on_opening)) fs::permissions(folder, fs::perms::owner_all, shows_on_opening);
}

}  // namespace

const fs::path& Files::AssetFolder() {
  // A program at /opt/game/bin/game finds its assets in /opt/game/assets. This is worked out once,
  // on the first call.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder;
}

const fs::path& Files::DataFolder() { return data_folder_path; }

std::optional<std::string> Files::Read(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // An empty file gives an empty string, not nullopt. A file that has become shorter since its
  // size was taken fails the read.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::ReadAsset(std::string_view path) { return Read(AssetFolder() / path); }

int Files::OpenDraft(const fs::path& file, fs::path& draft) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::minstd_rand letters(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = file.string() + std::string(kDraftMark);
    for (std::size_t letter = 0; letter < kDraftLetters; ++letter) name += kLetters[letters() % kLetters.size()];
    draft = name;
    const int descriptor = FileSystem::Used().Open(draft, O_WRONLY | O_CREAT | O_EXCL);
    // O_EXCL refuses a name that exists, so two writers never share a draft. Only that refusal is
    // worth another name; any other error goes to the caller at once, with errno as Open left it.
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The draft is synced before it replaces the file, so that a power cut leaves the one or the other whole; until the
// folder is synced, it may bring back the one that the rename replaced.
Files::Written Files::Replace(const fs::path& file, std::string_view bytes) {
  FileSystem& system = FileSystem::Used();
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  MakePrivateFolder(folder);
  fs::path draft;
  const int descriptor = OpenDraft(file, draft);
  // The order matters: each step runs only if the one before it succeeded, so the rename never
  // puts a partly written draft in the file's place.
  const bool written = descriptor >= 0 && system.WriteAll(descriptor, bytes) && system.SyncData(descriptor) == 0 &&
                       system.Rename(draft, file) == 0;
  // This comes before Close and Unlink, which could change errno.
  if (!written) Log::Warning("cannot write {}: {}", file.string(), std::strerror(errno));
  if (descriptor >= 0) system.Close(descriptor);
  if (descriptor >= 0 && !written) system.Unlink(draft);
  if (!written) return Written::No;
  return SyncFolder(folder) ? Written::OnDisk : Written::InFile;
}

bool Files::Write(const fs::path& file, std::string_view bytes) { return Replace(file, bytes) == Written::OnDisk; }

bool Files::SyncFolder(const fs::path& folder) {
  FileSystem& system = FileSystem::Used();
  const int descriptor = system.Open(folder, O_RDONLY | O_DIRECTORY);
  const bool synced = descriptor >= 0 && system.SyncFolder(descriptor) == 0;
  if (!synced) Log::Warning("cannot sync the folder {}: {}", folder.string(), std::strerror(errno));
  if (descriptor >= 0) system.Close(descriptor);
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
  // With LOCK_NB the call returns at once instead of waiting until the other copy ends.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw std::runtime_error(
        fmt::format("Another copy of the game is using the data folder {}.\n"
                    "Close that copy, or start this one with --data-dir and another folder.",
                    data_folder.string()));
  }
  lock_descriptor = lock;
  // This has to wait for the lock: without it, the drafts could belong to another copy that is
  // still writing them.
  RemoveDrafts(data_folder_path);
}

void Files::Close() {
  // The exchange leaves -1 behind, so a second Close does nothing and cannot close a descriptor
  // that has since been given to something else.
  if (lock_descriptor >= 0) close(std::exchange(lock_descriptor, -1));
}

}  // namespace tumblo
