// Reads the <color> and <size> tags of a text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tumblo {

struct TextRun {
  std::string_view text;
  std::optional<Color> color;
  std::optional<float> size;
};

// The stretches between the tags. Whatever is no well-formed tag stays in the text.
std::vector<TextRun> SplitAtTags(std::string_view text);

}  // namespace tumblo
