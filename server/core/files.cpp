/*
 * Finds, reads and writes whole files, replacing a file only once its new contents are on the
 * disk.
 */
#include "server/core/files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tumblo::server {

namespace fs = std::filesystem;

// A program at x/bin/server finds x/assets, whatever the working directory.
fs::path AssetsFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"; }

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  std::ifstream in(file, std::ios::binary);
  // Opening a folder can succeed on Linux, hence the second test.
  if (!in || !fs::is_regular_file(file, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

fs::path MakePrivateFolder(const fs::path& folder) {
  // Only a folder created just now gets its permissions set; an existing one keeps its own.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  return fs::absolute(folder);
}

void WritePrivateFile(const fs::path& file, std::string_view bytes) {
  std::string draft = file.string() + ".XXXXXX";
  // mkstemp replaces the six X's and creates the file for its owner alone. The draft lies in the
  // same folder, so the rename stays within one file system.
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
  // A short write counts as a failure, and fsync comes before the rename so that the name never
  // points to unwritten data.
  const bool written = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0;
  close(descriptor);
  if (!written || rename(draft.c_str(), file.c_str()) != 0) {
    unlink(draft.c_str());
    throw std::runtime_error("cannot write " + file.string() + " (is the disk full?)");
  }
}

}  // namespace tumblo::server
