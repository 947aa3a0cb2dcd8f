/*
 * Parses XML into a tree of elements that remember their file and line, so that later errors can
 * name the place. Files from the assets go through ReadBlueprint(), which parses each one once and
 * hands out pointers into its store.
 */
#include "engine/scene/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "engine/io/files.h"
#include "engine/scene/template.h"

namespace tumblo {
namespace {

class XmlReader {
 public:
  XmlReader(std::string_view xml, std::string_view file) : file_(std::make_shared<std::string>(file)) {
    for (std::size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') line_ends_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  SourceLine At(std::ptrdiff_t offset) const {
    return {file_, static_cast<int>(std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin()) + 1};
  }

  Blueprint Read(const pugi::xml_node& node) const {
    Blueprint element{.element = node.name(), .source = At(node.offset_debug())};
    // By default pugixml makes no nodes for comments or for blank text between elements, so
    // neither ends up here.
    if (node.type() != pugi::node_element) element.source.Fail("text belongs in an attribute");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      if (element.Find(attribute.name())) element.source.Fail(fmt::format("{} is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), element.source});
    }
    for (const pugi::xml_node& child : node.children()) element.children.push_back(Read(child));
    return element;
  }

 private:
  std::shared_ptr<const std::string> file_;
  std::vector<std::ptrdiff_t> line_ends_;
};

}  // namespace

void SourceLine::Fail(std::string_view what) const { throw TemplateError(fmt::format("{}:{}: {}", *file, line, what)); }

const std::string* Blueprint::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Blueprint::Require(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value) source.Fail(fmt::format("<{}> needs a {}", element, name));
  return *value;
}

// Replaces an attribute of the same name where it stands, source included, or appends a new one.
// Names therefore stay unique, and the last value set wins.
void Blueprint::Set(Attribute attribute) {
  const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
  (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

Blueprint ParseBlueprint(std::string_view xml, std::string_view file) {
  const XmlReader reader(xml, file);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) reader.At(parsed.offset).Fail(parsed.description());
  Blueprint root = reader.Read(document.document_element());
  if (root.element != "template") root.source.Fail("the outermost element has to be <template>");
  return root;
}

const Blueprint* ReadBlueprint(std::string_view path) {
  static std::mutex mutex;
  static std::map<std::string, Blueprint> files;

  const std::string file = fmt::format("{}.xml", path);
  // Held while the file is parsed too, so that two threads that ask for the same one do not both
  // do the work.
  const std::lock_guard lock(mutex);
  if (const auto known = files.find(file); known != files.end()) return &known->second;
  const std::optional<std::string> xml = Files::ReadAsset(file);
  // A std::map never moves its entries, so the pointers stay good as further files come in. A
  // missing file is not remembered and is looked for again next time.
  return xml ? &files.emplace(file, ParseBlueprint(*xml, file)).first->second : nullptr;
}

std::vector<std::string> SplitWords(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string> words;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kBlanks, start);
    // For the last word `end` may be npos: the substring then runs to the end of the text, and the
    // next search finds nothing and ends the loop.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

}  // namespace tumblo
