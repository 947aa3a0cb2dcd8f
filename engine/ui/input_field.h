// One line that the player types. It shows in its child text "Text", and its child "Placeholder" while it is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_area.h"

namespace tumblo {

class InputField : public PointerHandler {
 public:
  Signal<const std::string&> changed;  // also by SetText
  Signal<const std::string&> ended;    // it has lost the keyboard

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  static Ref<InputField> Focused();

 private:
  std::string text_;
};

}  // namespace tumblo
