// The key-value settings store. Changes reach the file at the end of their frame, and the disk soon after.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/json.h"

namespace tumblo {

class Prefs {
 public:
  static bool HasKey(std::string_view key);
  // The fallback also stands in for a value of another type.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // A record kept as it is, not as a text: null when there is none.
  static Json GetJson(std::string_view key);
  // The keys that begin so, in the order of their bytes.
  static std::vector<std::string> KeysStartingWith(std::string_view prefix);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  // A null record deletes the key.
  static void SetJson(std::string_view key, Json value);
  static void DeleteKey(std::string_view key);

  // Writes now, if anything has changed. The frame waits for the disk, so this is for moments outside play.
  static void Save();

  // Changes are counted as they are made. Whether all of the first that many are on disk: it turns true once the
  // background writer has synced them, which is never waited for, except on simulated time (see Open). Asking
  // hurries the sync.
  static std::uint64_t Changes();
  static bool IsOnDisk(std::uint64_t changes);

  // --- The engine's side

  // Reads the store from the data folder. A damaged one is set aside under another name. With `repeatable`, IsOnDisk
  // writes what it asks about and waits for it, so that a run on simulated time does not hang on the disk's speed.
  static void Open(bool repeatable = false);
  // Hands what has changed to the writer, which adds it to the file at once, also while a write is under way: a
  // frame never waits for the disk.
  static void SaveInBackground();

  // --- For tests

  // Waits until what was handed to the writer is in the file, and a sync that was asked for has been made.
  static void AwaitWriter();
  // What the files hold, read as Open would read them. Safe on any thread.
  static Json Written();
};

}  // namespace tumblo
