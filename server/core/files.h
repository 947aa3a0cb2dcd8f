// The server's files: the assets that it ships with, and its own, which only their owner may read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tumblo::server {

// The assets beside the running program.
std::filesystem::path AssetsFolder();

std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Both throw std::runtime_error when they fail. The folder's path comes back absolute; a write is whole or absent.
std::filesystem::path MakePrivateFolder(const std::filesystem::path& folder);
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tumblo::server
