// The key-value settings store. Changes reach the disk at the end of their frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tumblo {

class Prefs {
 public:
  static bool HasKey(std::string_view key);
  // The fallback also stands in for a value of another type.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);

  // Writes now, if anything has changed. The frame waits for the disk, so this is for moments outside play.
  static void Save();

  // Changes are counted as they are made: once Written() reaches what Changes() was, those are all on disk. The
  // count of what is written moves on when the engine notes a finished write, early in a frame.
  static std::uint64_t Changes();
  static std::uint64_t Written();

  // --- The engine's side

  // Reads the store from the data folder. A damaged one is set aside under another name.
  static void Open();
  // Starts writing what has changed, unless a write is still under way: a frame never waits for the disk.
  static void SaveInBackground();
  // Takes note of a background write that has finished; with `wait`, waits for the one under way, so that a run on
  // simulated time repeats.
  static void NoteFinishedWrite(bool wait);
};

}  // namespace tumblo
