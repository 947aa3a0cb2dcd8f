// The key-value settings store. Changes reach the file soon after the end of their frame, and the disk soon after.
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
  // background writer has synced them, which is never waited for, and asking hurries the sync. On simulated time
  // (see Open) asking writes them to the file instead, and the answer is yes unless the file cannot be written.
  static std::uint64_t Changes();
  static bool IsOnDisk(std::uint64_t changes);

  // --- The engine's side

  // Reads the store from the data folder. A damaged one is set aside under another name. With `repeatable`, a
  // change counts as on disk once it is in the file, as a run on simulated time may be killed but never loses power,
  // and IsOnDisk adds what it asks about to the file itself, so that the run hangs neither on the disk's speed nor on
  // the writer's.
  static void Open(bool repeatable = false);
  // Hands what has changed to the writer, which adds it to the file within a few milliseconds, also while a write is
  // under way: a frame never waits for the disk.
  static void SaveInBackground();
  // On simulated time, adds what has been handed over to the file at once, on this thread. The engine calls it before
  // the run waits for a request, as that is where a run on simulated time is seen from outside, and may be killed.
  static void WriteHandedOver();

  // --- For tests

  // Waits until what was handed to the writer is in the file, and a sync that was asked for has been made.
  static void AwaitWriter();
  // What the files hold, read as Open would read them. Safe on any thread.
  static Json Written();
};

}  // namespace tumblo
