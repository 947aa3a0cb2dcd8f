/*
 * Splits a text into runs that carry the colour and size in force. SplitAtTags looks for bracketed
 * stretches and offers each to two stacks, one for each tag name, so the two kinds may overlap
 * without nesting. The runs are views into the given text, which has to outlive them.
 */
#include "engine/graphics/rich_text.h"

#include <charconv>

namespace tumblo {
namespace {

constexpr float kMaxSize = 1000;

std::optional<float> ParseSize(std::string_view text) {
  float size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The number must fill the whole text, so "24px" is refused; the negated comparison refuses a
  // NaN too.
  if (error != std::errc() || end != text.data() + text.size() || !(size > 0 && size <= kMaxSize)) return {};
  return size;
}

// The values of the open tags of one name.
template <class T>
class OpenTags {
 public:
  OpenTags(std::string_view name, std::optional<T> (*parse)(std::string_view)) : name_(name), parse_(parse) {}

  std::optional<T> Innermost() const { return values_.empty() ? std::nullopt : std::optional(values_.back()); }

  // Whether what stands between the angle brackets opens or closes one of these.
  bool Take(std::string_view tag) {
    if (tag.starts_with('/') && tag.substr(1) == name_ && !values_.empty()) {
      values_.pop_back();
      return true;
    }
    if (!tag.starts_with(name_) || !tag.substr(name_.size()).starts_with('=')) return false;
    tag.remove_prefix(name_.size() + 1);
    // Quotes are optional; the length test keeps a single quote from counting as both.
    if (tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"')) tag = tag.substr(1, tag.size() - 2);
    const std::optional<T> value = parse_(tag);
    // A value that does not parse opens nothing, and its tag stays visible.
    if (value) values_.push_back(*value);
    return value.has_value();
  }

 private:
  std::string_view name_;
  std::optional<T> (*parse_)(std::string_view);
  std::vector<T> values_;
};

}  // namespace

std::vector<TextRun> SplitAtTags(std::string_view text) {
  OpenTags<Color> colors("color", Color::Parse);
  OpenTags<float> sizes("size", ParseSize);
  std::vector<TextRun> runs;
  std::size_t start = 0;
  for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find_first_of("<>", open + 1);
    // In "a < b <size=20>" the first bracket meets another before any closing one and remains
    // text.
    if (close == text.npos || text[close] != '>') continue;
    // Taken before the stacks change, since this stretch still has the old values. It may be
    // empty, as when a text begins with a tag.
    const TextRun before{text.substr(start, open - start), colors.Innermost(), sizes.Innermost()};
    const std::string_view tag = text.substr(open + 1, close - open - 1);
    if (!colors.Take(tag) && !sizes.Take(tag)) continue;
    runs.push_back(before);
    start = close + 1;
  }
  runs.push_back({text.substr(start), colors.Innermost(), sizes.Innermost()});
  return runs;
}

}  // namespace tumblo
