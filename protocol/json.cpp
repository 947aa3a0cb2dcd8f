#include "protocol/json.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace tumblo {
namespace {

using Native = nlohmann::ordered_json;

// Builds our own tree straight from the parser's events, and gives up on nesting that could exhaust the stack.
class Builder final : public nlohmann::json_sax<Native> {
 public:
  Json Take() { return std::move(result_); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(std::int64_t{value}); }
  bool number_unsigned(number_unsigned_t value) override {
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    open_.back().members.emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  static constexpr std::size_t kMaxDepth = 64;

  struct Container {
    bool is_object = false;
    Json::Object members;
    Json::Array items;
  };

  bool Open(bool is_object) {
    open_.emplace_back().is_object = is_object;
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    Container done = std::move(open_.back());
    open_.pop_back();
    return done.is_object ? Add(std::move(done.members)) : Add(std::move(done.items));
  }

  bool Add(Json value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (open_.back().is_object) {
      open_.back().members.back().second = std::move(value);
    } else {
      open_.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> open_;
  Json result_;
};

Native ToNative(const Json& json) {
  if (const auto* flag = json.As<bool>()) return *flag;
  if (const auto* whole = json.As<std::int64_t>()) return *whole;
  if (const auto* number = json.As<double>()) return *number;
  if (const auto* text = json.As<std::string>()) return *text;
  if (const auto* items = json.As<Json::Array>()) {
    Native array = Native::array();
    for (const Json& item : *items) array.push_back(ToNative(item));
    return array;
  }
  if (const auto* members = json.As<Json::Object>()) {
    Native object = Native::object();
    for (const auto& [key, value] : *members) object[key] = ToNative(value);
    return object;
  }
  return nullptr;
}

// One line with no spare blanks, and the replacement character for bytes that are not UTF-8.
std::string Dumped(const Native& native) { return native.dump(-1, ' ', false, Native::error_handler_t::replace); }

bool RepeatsAKey(const Json::Object& members) {
  // Requests have a few members; a text from elsewhere may have any number.
  constexpr std::size_t kFewMembers = 16;
  if (members.size() > kFewMembers) {
    std::vector<std::string_view> keys(members.size());
    std::ranges::transform(members, keys.begin(), [](const auto& member) { return std::string_view(member.first); });
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) != keys.end();
  }
  for (auto member = members.begin(); member != members.end(); ++member) {
    if (std::any_of(members.begin(), member, [&](const auto& earlier) { return earlier.first == member->first; })) {
      return true;
    }
  }
  return false;
}

void WriteText(const std::string& text, std::string& out) {
  if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += Dumped(Native(text));
  }
}

// Writes what the library would, and leaves to it what takes care: doubles, texts that need escaping or are not
// plain ASCII, and objects that name a key twice, of which it keeps the first place and the last value. Every request
// is written, and going through the library's own tree costs many times as much.
void Write(const Json& json, std::string& out) {
  if (json.IsNull()) {
    out += "null";
  } else if (const auto* flag = json.As<bool>()) {
    out += *flag ? "true" : "false";
  } else if (const auto* whole = json.As<std::int64_t>()) {
    char digits[24];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), *whole).ptr);
  } else if (const auto* text = json.As<std::string>()) {
    WriteText(*text, out);
  } else if (const auto* items = json.As<Json::Array>()) {
    out += '[';
    for (const Json& item : *items) {
      if (&item != &items->front()) out += ',';
      Write(item, out);
    }
    out += ']';
  } else if (const auto* members = json.As<Json::Object>(); members && !RepeatsAKey(*members)) {
    out += '{';
    for (const auto& [key, value] : *members) {
      if (&key != &members->front().first) out += ',';
      WriteText(key, out);
      out += ':';
      Write(value, out);
    }
    out += '}';
  } else {
    out += Dumped(ToNative(json));
  }
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  if (!Native::sax_parse(text, &builder)) return std::nullopt;
  return builder.Take();
}

std::string Json::Dump() const {
  std::string out;
  Write(*this, out);
  return out;
}

const Json* Json::Find(std::string_view key) const {
  if (const auto* members = As<Object>()) {
    for (const auto& [name, value] : *members) {
      if (name == key) return &value;
    }
  }
  return nullptr;
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace tumblo
