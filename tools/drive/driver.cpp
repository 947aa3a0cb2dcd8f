/*
 * Turns one line of text into play: Execute takes it apart with Arguments, calls what the first
 * word names, and returns an answer for stats and tree, an empty object for the rest. Driver's
 * input methods hand an event to Input and then run frames, so that the app has met it before the
 * next command looks at the scene. Seconds become a count of fixed steps. A selector that finds
 * nothing visible throws.
 */
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>

#include "engine/scene/expression.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "tools/drive/sight.h"

namespace tumblo {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr double kLargestNumber = 1e10;
constexpr float kDragStride = 40;  // canvas units a frame: a brisk finger

// Takes a line apart from the front. rest_ has no blanks at either end between calls, so it is
// empty just when nothing is left. The views handed out point into the caller's line, which must
// outlive them.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) { Trim(); }

  bool HasMore() const { return !rest_.empty(); }

  std::string_view Word(std::string_view what) {
    if (!HasMore()) throw DriverError(fmt::format("{} is missing", what));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    Trim();
    return word;
  }

  double Number(std::string_view what) {
    const std::string_view word = Word(what);
    const std::optional<double> number = ParseNumber(word);
    if (!number || std::abs(*number) > kLargestNumber) throw DriverError(fmt::format("{} is no {}", word, what));
    return *number;
  }

  double Duration() {
    const double seconds = Number("number of seconds");
    if (seconds < 0) throw DriverError("frames cannot run backwards");
    return seconds;
  }

  Vec2 Point() {
    const double x = Number("x");
    return {x, Number("y")};
  }

  std::string_view Rest(std::string_view what) {
    if (!HasMore()) throw DriverError(fmt::format("{} is missing", what));
    return std::exchange(rest_, {});
  }

  // Passes a command's last argument through, once it is sure to be the last.
  template <class T>
  T Last(T value) const {
    // The value has been read before this runs, so anything left is surplus: "wait 1 2" complains
    // of "2" before a frame has run.
    if (HasMore()) throw DriverError(fmt::format("{} is one argument too many", rest_));
    return value;
  }

 private:
  void Trim() {
    // In a blank line the search returns npos, and the minimum drops the whole view; npos + 1 then
    // wraps to 0 below.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    rest_.remove_suffix(rest_.size() - (rest_.find_last_not_of(kBlanks) + 1));
  }

  std::string_view rest_;
};

Ref<Node> Require(std::string_view selector) {
  const Ref<Node> node = FindVisible(selector);
  if (!node) throw DriverError(fmt::format("{} is not visible", selector));
  return node;
}

// Rounds up, less a thousandth of a frame, so that a division landing a hair too high costs no
// extra one: 3.0000001 steps give 3 frames, 3.5 give 4, and 0 gives none.
long FramesIn(double seconds) { return std::lround(std::ceil(seconds / Time::kFixedStep - 1e-3)); }

// Whole words only, so that "10" is not found in "100". A line break counts as a blank.
bool Shows(std::string shown, std::string_view wanted) {
  std::ranges::replace(shown, '\n', ' ');
  // True when a match edge after left would cut a word, with a letter or digit on both sides. For
  // "10" in "100", joins(1) sees two zeros, so the match is refused.
  const auto joins = [&](std::size_t left) {
    const auto is_word = [&](std::size_t i) {
      return i < shown.size() && std::isalnum(static_cast<unsigned char>(shown[i]));
    };
    return is_word(left) && is_word(left + 1);
  };
  for (std::size_t at = shown.find(wanted); at != std::string::npos; at = shown.find(wanted, at + 1)) {
    if ((at == 0 || !joins(at - 1)) && !joins(at + wanted.size() - 1)) return true;
  }
  return false;
}

Json Describe(const Node& node) {
  // Adding 0.0 turns a negative zero into a plain one: -0.04 rounds to -0.0 and comes out as 0.
  const auto rounded = [](float value) { return std::round(double{value} * 10) / 10 + 0.0; };
  const Rect bounds = node.CanvasBounds();
  Json::Object described{{"path", node.Path()},
                         {"x", rounded(bounds.Centre().x)},
                         {"y", rounded(bounds.Centre().y)},
                         {"w", rounded(bounds.size.x)},
                         {"h", rounded(bounds.size.y)}};
  if (std::string text = ShownText(node); !text.empty()) described.emplace_back("text", std::move(text));
  described.emplace_back("tappable", IsTappable(node));
  return described;
}

Json::Object Tree(const Node& root) {
  Json::Array nodes;
  for (const Ref<Node>& node : VisibleObjects(root)) nodes.push_back(Describe(*node));
  return {{"nodes", std::move(nodes)}};
}

Json::Object Stats() {
  return {{"frames", Time::FrameCount()},
          {"objects", Scene::ObjectCount()},
          {"errors", Log::ErrorCount()},
          {"draw_calls", Display::DrawCalls()}};
}

}  // namespace

Json::Object Driver::Execute(std::string_view line) {
  Arguments arguments(line);
  const std::string_view command = arguments.Word("the command");
  if (command == "stats") return arguments.Last(Stats());
  if (command == "tree") {
    return Tree(arguments.HasMore() ? *Require(arguments.Last(arguments.Word("a selector"))) : Scene::Canvas());
  }

  if (command == "wait") {
    Wait(arguments.Last(arguments.Duration()));
  } else if (command == "until") {
    const std::string_view selector = arguments.Word("a selector");
    arguments.HasMore() ? Until(selector, arguments.Last(arguments.Duration())) : Until(selector);
  } else if (command == "tap") {
    const std::string_view selector = arguments.Word("a selector");
    Tap(selector, arguments.HasMore() ? arguments.Last(arguments.Point()) : Vec2());
  } else if (command == "drag") {
    std::vector<Vec2> points{arguments.Point()};
    while (arguments.HasMore()) points.push_back(arguments.Point());
    Drag(points);
  } else if (command == "type") {
    Type(arguments.Rest("the text"));
  } else if (command == "back") {
    arguments.Last(this)->Back();
  } else if (command == "focus") {
    const std::string_view state = arguments.Last(arguments.Word("on or off"));
    if (state != "on" && state != "off") throw DriverError("focus is on or off");
    Focus(state == "on");
  } else if (command == "skip") {
    app_.SkipWallClock(arguments.Last(arguments.Number("number of seconds")));
  } else if (command == "expect") {
    const std::string_view selector = arguments.Word("a selector");
    Expect(selector, arguments.Rest("the text"));
  } else if (command == "shot") {
    Shot(arguments.Rest("the file"));
  } else if (command == "quit") {
    arguments.Last(this)->Quit();
  } else {
    throw DriverError(fmt::format("{} is no command", command));
  }
  return {};
}

bool Driver::IsCommand(std::string_view line) {
  const std::size_t first = line.find_first_not_of(kBlanks);
  return first != std::string_view::npos && line[first] != '#';
}

void Driver::Wait(double seconds) { Frames(FramesIn(seconds)); }

// Looks before each frame and once more after the last, so an object already in view costs no
// frame, and 0 seconds means a single look.
void Driver::Until(std::string_view selector, double seconds) {
  for (long left = FramesIn(seconds); !FindVisible(selector); --left) {
    if (left <= 0 || app_.HasQuit()) throw DriverError(fmt::format("{} did not appear in {} s", selector, seconds));
    Frames(1);
  }
}

void Driver::Tap(std::string_view selector, Vec2 offset) { Tap(Require(selector), offset); }

void Driver::Tap(Ref<Node> node, Vec2 offset) {
  const Vec2 point = CentreOf(*node) + offset;
  // Reaches also says yes where nothing takes the pointer, so a hidden node has to be ruled out
  // first.
  if (!node->IsVisible() || !Reaches(*node, point)) {
    const Ref<Node> cover = Input::HitTest(point);
    throw DriverError(fmt::format("{} is {}", node->Path(), cover ? "covered by " + cover->Path() : "out of view"));
  }
  Drag({point});
}

// Needs at least one point; a single one makes a tap. A frame follows each event, so the app meets
// the press, the moves and the release apart.
void Driver::Drag(const std::vector<Vec2>& points) {
  Input::PressPointer(points.front());
  Frames(1);
  for (std::size_t i = 1; i < points.size(); ++i) {
    // 100 units make 3 strides of about 33. The lower bound avoids dividing by zero when a point
    // is repeated; the upper one limits the frames, and strides grow longer instead.
    const float strides = std::clamp(std::ceil((points[i] - points[i - 1]).Length() / kDragStride), 1.f, 200.f);
    for (float stride = 1; stride <= strides; ++stride) {
      Input::MovePointer(Lerp(points[i - 1], points[i], stride / strides));
      Frames(1);
    }
  }
  Input::ReleasePointer(points.back());
  Frames(1);
}

void Driver::Type(std::string_view text) {
  if (!InputField::Focused()) throw DriverError("no field has the keyboard");
  Input::TypeText(text);
  Frames(1);
}

void Driver::Back() {
  for (const bool down : {true, false}) {
    Input::SetBackKey(down);
    Frames(1);
  }
}

void Driver::Focus(bool focused) {
  Engine::SetFocus(focused);
  Frames(1);
}

// Each object's text is compared on its own, so words split between two labels do not match. The
// texts passed over are kept for the error.
void Driver::Expect(std::string_view selector, std::string_view text) const {
  std::vector<std::string> others;
  for (const Ref<Node>& node : VisibleObjects(*Require(selector))) {
    std::string shown = ShownText(*node);
    if (Shows(shown, text)) return;
    if (!shown.empty()) others.push_back(std::move(shown));
  }
  throw DriverError(fmt::format("{} shows \"{}\", not \"{}\"", selector, fmt::join(others, "\", \""), text));
}

void Driver::Shot(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings out a write failure while it can still be reported; the stream's
  // destructor would swallow it.
  if (!out || !(out << Display::Capture().EncodePng()).flush()) {
    throw DriverError(fmt::format("cannot write {}", file.string()));
  }
}

void Driver::Quit() {
  Engine::Quit();
  Frames(1);
}

void Driver::Frames(long count) {
  // Once the app has quit, the remaining frames are dropped without an error.
  for (long i = 0; i < count && !app_.HasQuit(); ++i) app_.Frame();
}

}  // namespace tumblo
