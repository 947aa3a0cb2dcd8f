// Records: plain structs that declare each field once, in order, and are read and written as JSON from that.
//
//   struct GameGoldState {
//     RECORD;
//     FIELD(int, number);
//     FIELD(OptionalText, unit);
//   };
//
// A field is a bool, int, std::int64_t, float, double, std::string, OptionalText, Json or record, or a
// std::vector, Nullable or TextMap of those. A third argument gives its default: FIELD(int, star, -1).
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <utility>

#include "protocol/json.h"
#include "protocol/nullable.h"

// Fields are numbered by the preprocessor's counter, and each declares the overload that visits it.
#define RECORD static constexpr int kFieldBase = __COUNTER__ + 1
#define FIELD(type, name, ...)                                                                         \
  static void VisitField(::tumblo::FieldIndex<__COUNTER__ - kFieldBase>, auto& record, auto&& visit) { \
    visit(#name, record.name);                                                                         \
  }                                                                                                    \
  type name { __VA_ARGS__ }

namespace tumblo {

template <int>
struct FieldIndex {};

template <class T>
concept Record = requires {
  T::kFieldBase;
};

template <class T>
using TextMap = std::map<std::string, T>;

// Calls visit(name, field) for every field, in the order of declaration.
template <int kIndex = 0, Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  if constexpr (requires { T::VisitField(FieldIndex<kIndex>{}, record, visit); }) {
    T::VisitField(FieldIndex<kIndex>{}, record, visit);
    ForEachField<kIndex + 1>(record, visit);
  }
}

namespace record_detail {

template <class T, template <class...> class Of>
inline constexpr bool kIs = false;
template <template <class...> class Of, class... Arguments>
inline constexpr bool kIs<Of<Arguments...>, Of> = true;

// The double with the same shortest decimal form, so that 0.1f goes out as 0.1.
double Widen(float value);

template <class T>
bool ReadNumber(const Json& json, T& out) {
  if (const auto* whole = json.As<std::int64_t>()) {
    if constexpr (std::integral<T>) {
      if (!std::in_range<T>(*whole)) return false;
    }
    out = static_cast<T>(*whole);
    return true;
  }
  const auto* number = json.As<double>();
  if (!number || !(std::abs(*number) < static_cast<double>(std::numeric_limits<T>::max()))) return false;
  if (std::integral<T> && *number != std::trunc(*number)) return false;
  out = static_cast<T>(*number);
  return true;
}

}  // namespace record_detail

template <class T>
Json WriteJson(const T& value) {
  using record_detail::kIs;
  if constexpr (Record<T>) {
    Json::Object object;
    ForEachField(value, [&](const char* name, const auto& field) { object.emplace_back(name, WriteJson(field)); });
    return object;
  } else if constexpr (kIs<T, std::vector>) {
    Json::Array array;
    for (const auto& item : value) array.push_back(WriteJson(item));
    return array;
  } else if constexpr (kIs<T, std::map>) {
    Json::Object object;
    for (const auto& [key, item] : value) object.emplace_back(key, WriteJson(item));
    return object;
  } else if constexpr (kIs<T, Nullable>) {
    return value ? WriteJson(*value) : Json();
  } else if constexpr (std::same_as<T, OptionalText>) {
    return value.IsNull() ? Json() : Json(value.Str());
  } else if constexpr (std::same_as<T, float>) {
    return record_detail::Widen(value);
  } else {
    return value;
  }
}

// False when a value has the wrong type or does not fit. Unknown keys are skipped and absent keys leave their
// defaults; null empties whatever is not a number or a flag.
template <class T>
bool ReadJson(const Json& json, T& out) {
  using record_detail::kIs;
  if constexpr (std::same_as<T, Json>) {
    out = json;
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    if (json.As<bool>()) out = *json.As<bool>();
    return json.As<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return record_detail::ReadNumber(json, out);
  } else if (json.IsNull()) {
    out = T{};
    return true;
  } else if constexpr (Record<T>) {
    bool sound = json.As<Json::Object>();
    ForEachField(out, [&](const char* name, auto& field) {
      if (const Json* member = json.Find(name)) sound = sound && ReadJson(*member, field);
    });
    return sound;
  } else if constexpr (kIs<T, std::vector>) {
    if (!json.As<Json::Array>()) return false;
    out.clear();
    for (const Json& item : *json.As<Json::Array>()) {
      if (!ReadJson(item, out.emplace_back())) return false;
    }
    return true;
  } else if constexpr (kIs<T, std::map>) {
    if (!json.As<Json::Object>()) return false;
    out.clear();
    for (const auto& [key, item] : *json.As<Json::Object>()) {
      if (!ReadJson(item, out[key])) return false;
    }
    return true;
  } else if constexpr (kIs<T, Nullable>) {
    out = out.OrDefault();
    return ReadJson(json, *out);
  } else {
    if (json.As<std::string>()) out = *json.As<std::string>();
    return json.As<std::string>();
  }
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(value).Dump();
}

// Nothing for a text that is not JSON, is null, or does not have the shape of a T.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  T value{};
  if (!json || json->IsNull() || !ReadJson(*json, value)) return std::nullopt;
  return value;
}

// The envelope of every reply of the game server.
template <class Data>
struct Reply {
  RECORD;
  FIELD(int, code);  // 0 is success
  FIELD(Nullable<Data>, data);
  FIELD(OptionalText, message);
};

}  // namespace tumblo
