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

  // Makes all changes last through a power cut now, in a fresh snapshot, and waits for the disk: this is for moments
  // outside play.
  static void Save();

  // Changes are counted as they are made. Whether all of the first that many are on disk, so that a power cut keeps
  // them: it turns true at the end of the frame that sees the store's thread done with their sync, and asking brings
  // that sync closer.
  static std::uint64_t Changes();
  static bool IsOnDisk(std::uint64_t changes);

  // --- The engine's side

  // Reads the store from the data folder, keeping what is whole. What is damaged is set aside under another name,
  // with a warning.
  static void Open(bool simulated = false);
  // At the end of a frame: adds what it changed to the store's file, so that a kill loses none of it, and starts the
  // sync that is due by the engine's clock, `now`, which the frame does not wait for.
  static void FinishFrame(double now);

  // --- For tests

  // Waits until the store's thread has ended the sync or snapshot that it has under way.
  static void AwaitThread();

  // What the files hold, read as Open would read them. Safe on any thread.
  static Json Written();
};

}  // namespace tumblo
