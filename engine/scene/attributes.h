// What a template says about one component, as the component reads it in Configure.
//
// A value that cannot be read, and an attribute that nothing reads, are errors that name the file and line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

namespace tumblo {

struct Blueprint;

class Attributes {
 public:
  explicit Attributes(const Blueprint& element);

  std::string_view Element() const;
  bool Has(std::string_view name) const;

  // Each leaves `out` alone when the attribute is absent, and returns whether it was there.
  bool Read(std::string_view name, std::string& out) const;
  bool Read(std::string_view name, bool& out) const;
  bool Read(std::string_view name, int& out) const;
  bool Read(std::string_view name, float& out) const;
  bool Read(std::string_view name, Vec2& out) const;  // "x y", or one number for both
  bool Read(std::string_view name, Color& out) const;
  bool Read(std::string_view name, std::vector<float>& out) const;
  bool Read(std::string_view name, std::vector<std::string>& out) const;

  template <class T>
  bool Read(std::string_view name, T& out, std::initializer_list<std::pair<std::string_view, T>> words) const {
    std::string given;
    if (!Read(name, given)) return false;
    for (const auto& [word, value] : words) {
      if (word != given) continue;
      out = value;
      return true;
    }
    FailOn(name, "is none of the words that it takes");
  }

  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    Read(name, fallback);
    return fallback;
  }

  // The elements inside a component's element, such as the tracks of an animation.
  const std::vector<Attributes>& Entries() const;

  [[noreturn]] void Fail(std::string_view what) const;
  [[noreturn]] void FailOn(std::string_view name, std::string_view what) const;
  // Fails for the first attribute that nothing has read, here or in an entry.
  void CheckAllRead() const;

 private:
  const std::string* Take(std::string_view name) const;

  const Blueprint* element_;
  mutable std::vector<bool> read_;
  mutable std::vector<Attributes> entries_;
};

}  // namespace tumblo
