/*
 * Turns the text of an element's attributes into typed values and keeps account of which ones were
 * read. The forms of Read() build on one another, int on float, float and Vec2 on a list of
 * numbers, that list on words, and all end in Take(), which sets the mark. When a component has
 * read what it knows, CheckAllRead() reports what is left over, such as a misspelt name.
 */
#include "engine/scene/attributes.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/blueprint.h"
#include "engine/scene/expression.h"

namespace tumblo {
namespace {

// Keeps every number within the range of an int, so that the cast in the int form of Read() is
// defined.
constexpr double kLargestNumber = 1e9;

}  // namespace

// Only points to the element, which has to outlive this object. The marks match its attributes by
// index, so none may be added or removed meanwhile.
Attributes::Attributes(const Blueprint& element) : element_(&element), read_(element.attributes.size()) {}

std::string_view Attributes::Element() const { return element_->element; }

// Does not count as reading: an attribute that is only asked for here still fails CheckAllRead().
bool Attributes::Has(std::string_view name) const { return element_->Find(name); }

bool Attributes::Read(std::string_view name, std::string& out) const {
  const std::string* value = Take(name);
  if (!value) return false;
  out = *value;
  // XML turns a real line break inside an attribute into a blank, so templates write a backslash
  // and an n, which become one character here.
  for (std::size_t at = 0; (at = out.find("\\n", at)) != std::string::npos;) out.replace(at, 2, 1, '\n');
  return true;
}

bool Attributes::Read(std::string_view name, bool& out) const {
  return Read(name, out, {{"true", true}, {"false", false}});
}

bool Attributes::Read(std::string_view name, int& out) const {
  float number = 0;
  if (!Read(name, number)) return false;
  if (number != std::trunc(number)) FailOn(name, "is not a whole number");
  out = static_cast<int>(number);
  return true;
}

bool Attributes::Read(std::string_view name, float& out) const {
  std::vector<float> numbers;
  if (!Read(name, numbers)) return false;
  if (numbers.size() != 1) FailOn(name, "is not one number");
  out = numbers[0];
  return true;
}

bool Attributes::Read(std::string_view name, Vec2& out) const {
  std::vector<float> numbers;
  if (!Read(name, numbers)) return false;
  if (numbers.empty() || numbers.size() > 2) FailOn(name, "is not one or two numbers");
  // With one number, front and back are the same: "5" gives (5, 5) and "5 8" gives (5, 8).
  out = {numbers.front(), numbers.back()};
  return true;
}

bool Attributes::Read(std::string_view name, Color& out) const {
  const std::string* value = Take(name);
  if (!value) return false;
  const std::optional<Color> color = Color::Parse(*value);
  if (!color) FailOn(name, "is no colour");
  out = *color;
  return true;
}

bool Attributes::Read(std::string_view name, std::vector<float>& out) const {
  std::vector<std::string> words;
  if (!Read(name, words)) return false;
  // A blank attribute leaves the list empty and still counts as present; the float and Vec2 forms
  // then refuse it.
  out.clear();
  for (const std::string& word : words) {
    const std::optional<double> number = ParseNumber(word);
    if (!number || std::abs(*number) > kLargestNumber) FailOn(name, "is not made of numbers");
    out.push_back(static_cast<float>(*number));
  }
  return true;
}

bool Attributes::Read(std::string_view name, std::vector<std::string>& out) const {
  const std::string* value = Take(name);
  if (value) out = SplitWords(*value);
  return value;
}

const std::vector<Attributes>& Attributes::Entries() const {
  // Built once and kept, because each entry carries its own marks, which CheckAllRead() looks at
  // later.
  if (entries_.empty()) {
    for (const Blueprint& entry : element_->children) entries_.emplace_back(entry);
  }
  return entries_;
}

void Attributes::Fail(std::string_view what) const { element_->source.Fail(fmt::format("<{}> {}", Element(), what)); }

void Attributes::FailOn(std::string_view name, std::string_view what) const {
  const auto attribute = std::ranges::find(element_->attributes, name, &Blueprint::Attribute::name);
  // Without such an attribute the error points to the element. Fail() does not return, so the line
  // below has one to work with.
  if (attribute == element_->attributes.end()) Fail(fmt::format("{} {}", name, what));
  attribute->source.Fail(fmt::format("{}=\"{}\" {}", name, attribute->value, what));
}

void Attributes::CheckAllRead() const {
  for (std::size_t i = 0; i < read_.size(); ++i) {
    if (!read_[i]) FailOn(element_->attributes[i].name, fmt::format("means nothing to <{}>", Element()));
  }
  for (const Attributes& entry : entries_) entry.CheckAllRead();
}

const std::string* Attributes::Take(std::string_view name) const {
  for (std::size_t i = 0; i < read_.size(); ++i) {
    if (element_->attributes[i].name != name) continue;
    read_[i] = true;
    return &element_->attributes[i].value;
  }
  return nullptr;
}

}  // namespace tumblo
