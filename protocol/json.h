// A JSON value whose objects keep their keys in order. The parser behind it stays inside json.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tumblo {

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : value_(value) {}
  Json(int value) : value_(std::int64_t{value}) {}
  Json(std::int64_t value) : value_(value) {}
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Object value) : value_(std::move(value)) {}

  // Nothing for a text that is not JSON, or that nests absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  // One line with no spare blanks. Bytes that are not UTF-8 become the replacement character.
  std::string Dump() const;

  bool IsNull() const { return value_.index() == 0; }

  // The value when it is a T (bool, std::int64_t, double, std::string, Array or Object), else null.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value_);
  }

  // The member of an object; null when there is none.
  const Json* Find(std::string_view key) const;

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace tumblo
