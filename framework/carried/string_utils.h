// Helpers for texts and numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tumblo {

struct StringUtils {
  // 32 upper-case hexadecimal digits.
  static std::string MD5(std::string_view text);

  // Halves go to the even neighbour.
  static Vec2 Vector2ToRound(Vec2 vector, int decimals);
  static std::array<float, 3> Vector3ToRound(std::array<float, 3> vector, int decimals);

  // By the system's random source, so a seed does not repeat it.
  static bool OnProbability(float value);

  // The largest unit and at most the next: 3725 is "1时02分".
  static std::string GetTimeString(std::int64_t second);

  // Splits at the first such character. Without one, the key is empty and the value lacks its first character.
  static bool KeyValue(std::string_view keyValue, std::string& key, std::string& value, char split);

  // "x,y," for every point, and back. An empty text leaves the path as it is.
  static std::string PathToString(const std::vector<Vec2>& path);
  static void ToPath(std::vector<Vec2>& path, std::string_view moveList);

  static bool IsEmpty(std::string_view text) { return text.empty(); }
  // Letters and digits of any script, and "_".
  static bool IsLegal(std::string_view text);
  static bool IsNumeric(std::string_view text);
  static bool IsInt(std::string_view text);
  static bool IsUnsign(std::string_view text);
};

}  // namespace tumblo
