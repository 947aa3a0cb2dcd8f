// Works out a template's variables, styles, includes, repeats and conditions.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/io/files.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/expression.h"

namespace tumblo {
namespace {

constexpr int kMaxDepth = 200;
constexpr int kMaxRepeats = 10000;

// Rounds to four decimals, so that 0.1 + 0.2 reads 0.3 and 1 / 3 reads 0.3333. Adding 0.0 turns a
// negative zero into a plain one.
std::string NumberText(double value) { return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0); }

// What is known at one place of a template. What it includes sees all of that too.
class Scope {
 public:
  // The outer scope is only pointed to, so it has to outlive this one.
  explicit Scope(const Scope* outer = nullptr) : outer_(outer), depth_(outer ? outer->depth_ + 1 : 0) {}

  // Appends what the element's content stands for.
  void ExpandContent(const Blueprint& written, std::vector<Blueprint>& out) {
    // Each include opens a scope one deeper, so a template that includes itself ends here with an
    // error instead of using up the stack.
    if (depth_ > kMaxDepth) written.source.Fail("includes itself, or nests too deeply");
    for (const Blueprint& child : written.children) Expand(child, out);
  }

 private:
  template <class Value>
  using Table = std::map<std::string, Value, std::less<>>;

  void Expand(const Blueprint& written, std::vector<Blueprint>& out) {
    const std::string& kind = written.element;
    if (kind == "let") {
      // Worked out at once, with the variables as they are now, and known only to what follows in
      // this scope and the scopes inside it.
      variables_[written.Require("name")] = Value(written, "value");
    } else if (kind == "style") {
      // Kept as written and by pointer. Its ${...} are worked out where the style is used, with
      // the variables of that place, and the written tree has to live as long as this scope.
      styles_[written.Require("name")] = &written;
    } else if (kind == "define") {
      defines_[written.Require("name")] = &written;
    } else if (kind == "param") {
      DefaultParameter(written);
    } else if (kind == "import") {
      Import(written);
    } else if (kind == "include") {
      Include(written, out);
    } else if (kind == "repeat") {
      Repeat(written, out);
    } else if (kind == "if") {
      // Opens no scope of its own, so a variable or style set inside the condition is still known
      // after it.
      if (Holds(written)) ExpandContent(written, out);
    } else {
      Blueprint expanded{.element = kind, .source = written.source};
      SetAttributes(written, expanded);
      // The content gets its own scope, so that what one object defines does not leak to its
      // siblings.
      Scope(this).ExpandContent(written, expanded.children);
      out.push_back(std::move(expanded));
    }
  }

  void DefaultParameter(const Blueprint& parameter) {
    const std::string& name = parameter.Require("name");
    // Looks in this scope alone: a variable of the same name further out does not stand in for a
    // parameter that the include left unset.
    if (variables_.contains(name)) return;
    if (!parameter.Find("default")) parameter.source.Fail(fmt::format("the include has to set {}", name));
    variables_[name] = Value(parameter, "default");
  }

  void Import(const Blueprint& import) {
    std::vector<Blueprint> ignored;
    // The content is expanded in this very scope, so that its variables, styles and defines stay
    // here, while the objects that it makes are dropped. With no new scope to count, the depth is
    // raised by hand, which stops files that import each other.
    ++depth_;
    ExpandContent(Source(import), ignored);
    --depth_;
  }

  void Include(const Blueprint& include, std::vector<Blueprint>& out) {
    const Blueprint& source = Source(include);
    // Worked out in the scope of the including template, before any parameter of the source is
    // known.
    Blueprint given{.source = include.source};
    SetAttributes(include, given);

    Scope inner(this);
    std::set<std::string_view> consumed{"src"};
    for (const Blueprint& parameter : source.children) {
      if (parameter.element != "param") continue;
      const std::string& name = parameter.Require("name");
      // Attributes that the source declares as parameters become variables inside it; the rest go
      // to the object that it makes. If a source declares only `label`, then label="Go" x="5" sets
      // the variable label, and x lands on the object.
      if (const std::string* value = given.Find(name)) inner.variables_[name] = *value;
      consumed.insert(name);
    }
    // `out` may already hold earlier siblings, so this is the index of the first object that the
    // include itself adds.
    const std::size_t first = out.size();
    inner.ExpandContent(source, out);

    std::erase_if(given.attributes, [&](const auto& attribute) { return consumed.contains(attribute.name); });
    if (given.attributes.empty() && include.children.empty()) return;
    if (out.size() == first) include.source.Fail("includes nothing that could take its attributes");
    // Comes after the expansion, so the include's attributes win over those that the object has
    // from its source. Only the first object receives them.
    for (Blueprint::Attribute& attribute : given.attributes) out[first].Set(std::move(attribute));
    // The include's own children join that object's children. They are expanded from the outer
    // scope and so do not see the source's parameters.
    Scope(this).ExpandContent(include, out[first].children);
  }

  void Repeat(const Blueprint& repeat, std::vector<Blueprint>& out) {
    const bool by_words = repeat.Find("each");
    const std::vector<std::string> words = by_words ? SplitWords(Value(repeat, "each")) : std::vector<std::string>();
    const int count = by_words ? static_cast<int>(words.size()) : WholeNumber(repeat, "count");
    const int from = repeat.Find("from") ? WholeNumber(repeat, "from") : 0;
    // With each="red blue" the rounds have word = red, i = 0 and word = blue, i = 1; `var` renames
    // the word and leaves i. With count="3" from="1" var="n", n runs through 1, 2 and 3.
    const std::string variable = repeat.Find("var") ? repeat.Require("var") : by_words ? "word" : "i";
    for (int i = 0; i < count; ++i) {
      // A fresh scope for each round, so that nothing defined in one carries over to the next.
      Scope round(this);
      round.variables_[by_words ? "i" : variable] = std::to_string(from + i);
      if (by_words) round.variables_[variable] = words[static_cast<std::size_t>(i)];
      round.ExpandContent(repeat, out);
    }
  }

  bool Holds(const Blueprint& condition) const {
    const bool wanted = !condition.Find("is-not");
    const std::vector<std::string> words = SplitWords(Value(condition, wanted ? "is" : "is-not"));
    // True if the tested value equals one of the words, or none of them for is-not. With is="a b",
    // the value b holds and c does not. An empty value equals no word, so it fails `is` and passes
    // `is-not`.
    return (std::ranges::count(words, Value(condition, "test")) > 0) == wanted;
  }

  const Blueprint& Source(const Blueprint& reference) const {
    const std::string path = Value(reference, "src");
    // "#name" stands for a define that is visible from here, any other text for an asset without
    // its .xml. Both end in the same error when nothing is found.
    if (path.starts_with('#')) {
      if (const auto* define = Look(&Scope::defines_, path.substr(1))) return **define;
    } else if (const Blueprint* file = ReadBlueprint(path)) {
      return *file;
    }
    reference.source.Fail(fmt::format("there is no {}", path));
  }

  // Those of its styles first, then its own.
  void SetAttributes(const Blueprint& written, Blueprint& expanded, int depth = 0) const {
    if (depth > kMaxDepth) written.source.Fail("this style is based on itself");
    if (written.Find("style")) {
      for (const std::string& name : SplitWords(Value(written, "style"))) {
        const auto* style = Look(&Scope::styles_, name);
        if (!style) written.source.Fail(fmt::format("there is no style {}", name));
        // Recursion puts what a style is based on before its own attributes. Since Set() replaces,
        // style="a b" lets b win over a, and the element's own attributes win over both.
        SetAttributes(**style, expanded, depth + 1);
      }
    }
    for (const Blueprint::Attribute& attribute : written.attributes) {
      // The name of a style is how it is looked up and must not become the name of the object that
      // uses it.
      if (attribute.name == "style" || (depth > 0 && attribute.name == "name")) continue;
      expanded.Set({attribute.name, Substitute(attribute.value, written.source), expanded.source});
    }
  }

  std::string Value(const Blueprint& written, std::string_view name) const {
    return Substitute(written.Require(name), written.source);
  }

  int WholeNumber(const Blueprint& written, std::string_view name) const {
    const std::optional<double> number = ParseNumber(Value(written, name));
    // Checked before the cast, so the value fits an int. The limit holds for `from` as well, in
    // both directions, and a negative count makes no rounds.
    if (!number || std::abs(*number) > kMaxRepeats) written.source.Fail(fmt::format("{} is no usable number", name));
    return static_cast<int>(*number);
  }

  std::string Substitute(std::string_view text, const SourceLine& source) const {
    std::string result;
    for (std::size_t open; (open = text.find("${")) != std::string_view::npos;) {
      const std::size_t close = text.find('}', open);
      if (close == std::string_view::npos) source.Fail("${ is never closed");
      result += text.substr(0, open);
      // The result is not searched again, so a value that itself contains ${ stays as it is.
      result += Evaluate(text.substr(open + 2, close - open - 2), source);
      text.remove_prefix(close + 1);
    }
    return result += text;
  }

  std::string Evaluate(std::string_view expression, const SourceLine& source) const {
    // The whole text is tried as a name first, which lets a variable hold any text and keeps it
    // unchanged. Only otherwise is it arithmetic, where each variable has to be a number.
    if (const std::string* value = Look(&Scope::variables_, expression)) return *value;
    const std::optional<double> number = EvaluateExpression(expression, [this](std::string_view name) {
      const std::string* value = Look(&Scope::variables_, name);
      return value ? ParseNumber(*value) : std::nullopt;
    });
    if (!number) source.Fail(fmt::format("${{{}}} is neither a variable nor arithmetic", expression));
    return NumberText(*number);
  }

  template <class Value>
  const Value* Look(Table<Value> Scope::*table, std::string_view name) const {
    // From the inside out, so the nearest definition hides those further out.
    for (const Scope* scope = this; scope; scope = scope->outer_) {
      if (const auto found = (scope->*table).find(name); found != (scope->*table).end()) return &found->second;
    }
    return nullptr;
  }

  const Scope* outer_;
  int depth_;
  Table<std::string> variables_;
  Table<const Blueprint*> styles_;
  Table<const Blueprint*> defines_;
};

// The files of Styles/, in the order of their names.
Scope ReadSharedScope() {
  std::set<std::string> names;
  std::error_code no_folder;
  // With the error code, a missing folder gives an empty range instead of an exception. A folder
  // is listed in no fixed order; the set sorts the names, so a later file reliably overrides an
  // earlier one.
  for (const auto& file : std::filesystem::directory_iterator(Files::AssetFolder() / "Styles", no_folder)) {
    names.insert(file.path().stem());
  }
  Scope shared;
  std::vector<Blueprint> ignored;
  for (const std::string& name : names) {
    // The styles point into the store of ReadBlueprint(), which keeps its files for good.
    if (const Blueprint* file = ReadBlueprint("Styles/" + name)) shared.ExpandContent(*file, ignored);
  }
  return shared;
}

}  // namespace

Blueprint ExpandBlueprint(const Blueprint& written) {
  // Read on the first call and constant afterwards, so threads can share it. If reading throws,
  // the next call tries again.
  static const Scope shared = ReadSharedScope();
  Blueprint expanded{.element = written.element, .source = written.source};
  Scope(&shared).ExpandContent(written, expanded.children);
  return expanded;
}

}  // namespace tumblo
