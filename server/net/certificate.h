// The server's own certificate, which its clients are told to trust.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tumblo::server {

// Both files are PEM.
struct Certificate {
  std::filesystem::path certificate_file;
  std::filesystem::path key_file;
};

// The one in the folder; on the first run, a new self-signed one for those hosts and for 127.0.0.1.
Certificate LoadOrMakeCertificate(const std::filesystem::path& folder, const std::vector<std::string>& hosts);

}  // namespace tumblo::server
