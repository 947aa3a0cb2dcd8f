// A tree of elements: as a template's file has them, or with its variables, styles, includes and repeats worked out.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tumblo {

struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;

  // Throws TemplateError.
  [[noreturn]] void Fail(std::string_view what) const;
};

struct Blueprint {
  struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
  };

  std::string element;
  SourceLine source;
  std::vector<Attribute> attributes;
  std::vector<Blueprint> children;

  const std::string* Find(std::string_view name) const;
  const std::string& Require(std::string_view name) const;
  void Set(Attribute attribute);
};

// The elements as they are written. Throws TemplateError.
Blueprint ParseBlueprint(std::string_view xml, std::string_view file);
// "<path>.xml" among the assets, parsed once; null when there is no such file. Safe on any thread.
const Blueprint* ReadBlueprint(std::string_view path);
// Leaves only objects, components and their entries. Throws TemplateError. Safe on any thread.
Blueprint ExpandBlueprint(const Blueprint& written);

// The words of a text that blanks separate.
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace tumblo
