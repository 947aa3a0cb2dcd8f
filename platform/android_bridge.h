// Calls to the Android side, and its calls back into the app.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "platform/provided.h"

namespace tumblo {

// An object of a class on the Android side: made with no arguments, then filled through its setters.
struct AndroidObject {
  std::string class_name;
  std::vector<std::pair<std::string, std::string>> setters;
};

using AndroidValue = std::variant<std::int32_t, std::int64_t, std::string, AndroidObject>;

// What the share sheet hands to the app that the player chooses.
struct SharedFile {
  std::string chooser_title;
  std::string text;
  std::filesystem::path file;
  std::string type;
};

class AndroidBridge : public Provided<AndroidBridge>, public Tracked {
 public:
  using Method = Callback<const std::string&>;

  // The class of the app's one activity.
  static std::string MainActivity();

  // A static method of the app's native library, which keeps the notifications and the launcher icon's badge.
  virtual void CallStatic(std::string_view class_name, std::string_view method, std::vector<AndroidValue> args) = 0;
  virtual void ShowToast(std::string_view text) = 0;
  virtual void Share(const SharedFile& shared) = 0;

  // Lets the Android side call a method under the name of its scene object.
  void Expose(std::string object, std::string name, Method method);
  // The Android side's call. Safe on any thread: the method runs on the main one.
  void CallApp(std::string object, std::string name, std::string argument = {});

 private:
  std::map<std::pair<std::string, std::string>, Method> exposed_;
};

}  // namespace tumblo
