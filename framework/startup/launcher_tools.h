// Where packaged and downloaded bundles lie.
#pragma once

#include <string>

#include "engine/io/files.h"
#include "framework/config/game_config.h"

namespace tumblo {

// Gives the folders and addresses for bundles as plain strings. Init must run before GetFilePath
// or GetWWWPath, which return the stored mDataPath and give an empty string until then. The others
// ask Files or GameConfig anew at each call, so a changed downloads setting shows at the next
// call.
class LauncherTools {
 public:
  static void Init() { mDataPath = GetLocalPath() + "/Android"; }

  // Packaged.
  static std::string GetLocalPath() { return Files::AssetFolder(); }
  static std::string GetFilePath() { return mDataPath; }
  static std::string GetWWWPath() { return mDataPath; }

  // Downloaded.
  static std::string ReadDeskWritePath() { return UpDataPath(); }
  static std::string ReadDeskReadPath() { return UpDataPath(); }
  static std::string WriteDeskRWPath() { return UpDataPath(); }

  // Where downloads come from.
  static std::string GetDeskDllPath() { return NetPath(); }
  static std::string GetDeskConfigPath() { return NetPath(); }

 private:
  static std::string UpDataPath() { return Files::DataFolder(); }
  static std::string NetPath() { return GameConfig::settings.pages.downloads; }

  static inline std::string mDataPath;
};

}  // namespace tumblo
