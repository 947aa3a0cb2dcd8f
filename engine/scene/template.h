// Templates: trees of objects, written as XML and copied into the scene. docs/templates.md has the format.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace tumblo {

class Node;
struct Blueprint;

// Its text begins with the file and line.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Template {
 public:
  Template() = default;

  // "<path>.xml" among the assets, read once; a bare name is looked for under "Items/". Empty when there is no such
  // file. Throws TemplateError for one that is malformed. Safe on any thread.
  static Template Load(std::string_view path);
  static Template Parse(std::string_view xml, std::string_view name_in_errors);

  // Says which components an object element such as <button> carries.
  static bool DefineElement(std::string_view element, std::vector<std::string> components);

  explicit operator bool() const { return blueprint_ != nullptr; }

  // A copy, configured and awake, as the parent's last child; without a parent, at the top of the scene. Of a
  // template with several objects all are made and the first is returned. Throws TemplateError.
  Ref<Node> Instantiate(Ref<Node> parent = {}) const;

 private:
  friend class Node;
  class Copy;

  explicit Template(std::shared_ptr<const Blueprint> blueprint) : blueprint_(std::move(blueprint)) {}

  std::shared_ptr<const Blueprint> blueprint_;
};

}  // namespace tumblo
