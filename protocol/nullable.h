// Values that may be null on the wire. Neither type has a way of being read that is undefined.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tumblo {

// A record or list that may be absent. Following an absent one throws, which the engine logs as an error.
template <class T>
class Nullable {
 public:
  Nullable() = default;
  Nullable(std::nullopt_t) {}
  Nullable(T value) : value_(std::move(value)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return value_.value(); }
  const T& operator*() const { return value_.value(); }
  T* operator->() { return &value_.value(); }
  const T* operator->() const { return &value_.value(); }

  // The value, or a default one when it is absent.
  T OrDefault() const { return value_ ? *value_ : T{}; }

 private:
  std::optional<T> value_;
};

// A text that may be null. It is written as null until it is set, and reads as "" meanwhile.
class OptionalText {
 public:
  OptionalText() = default;
  OptionalText(std::nullopt_t) {}
  OptionalText(std::string text) : text_(std::move(text)), is_set_(true) {}
  OptionalText(const char* text) : OptionalText(std::string(text)) {}
  OptionalText(std::string_view text) : OptionalText(std::string(text)) {}

  bool IsNull() const { return !is_set_; }
  bool IsEmpty() const { return text_.empty(); }
  const std::string& Str() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }

  bool operator==(const OptionalText& other) const = default;

 private:
  std::string text_;
  bool is_set_ = false;
};

}  // namespace tumblo

template <>
struct fmt::formatter<tumblo::OptionalText> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(const tumblo::OptionalText& text, Context& context) const {
    return fmt::formatter<fmt::string_view>::format(text.Str(), context);
  }
};
