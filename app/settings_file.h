// The file that --settings names.
#pragma once

#include <filesystem>

#include "framework/config/settings.h"

namespace tumblo {

// A relative "ca_file" is taken from the file's own folder. Throws SettingsError, with a line for the user.
Settings ReadSettingsFile(const std::filesystem::path& file);

}  // namespace tumblo
