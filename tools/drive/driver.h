// Plays the app as a user would, by the commands that docs/driver.md lists.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/scene/node.h"
#include "protocol/json.h"

namespace tumblo {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every operation throws DriverError when it cannot be done.
class Driver {
 public:
  explicit Driver(Application& app) : app_(app) {}

  // Runs one line, and returns what its answer holds beside "ok".
  Json::Object Execute(std::string_view line);
  // Blank lines and comments are not commands.
  static bool IsCommand(std::string_view line);

  void Wait(double seconds);
  void Until(std::string_view selector, double seconds = 30);
  void Tap(std::string_view selector, Vec2 offset = {});
  void Tap(Ref<Node> node, Vec2 offset = {});
  void Drag(const std::vector<Vec2>& points);
  void Type(std::string_view text);
  void Back();
  void Focus(bool focused);
  void Expect(std::string_view selector, std::string_view text) const;
  void Shot(const std::filesystem::path& file) const;
  void Quit();

 private:
  void Frames(long count);

  Application& app_;
};

}  // namespace tumblo
