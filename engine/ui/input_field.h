// One line that the player types. It shows in its child text "Text", and its child "Placeholder" while it is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_area.h"

namespace tumblo {

class Text;

class InputField : public PointerHandler {
 public:
  Signal<const std::string&> changed;  // also by SetText
  Signal<const std::string&> ended;    // it has lost the keyboard

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  static Ref<InputField> Focused();

  void OnPointerClick(Vec2 point) override;

  // --- The keyboard's side

  void Type(std::string_view typed);
  void Backspace();
  void EndTyping();

 private:
  void Configure(const Attributes& attributes) override;
  void OnAwake() override;
  void OnDisable() override { EndTyping(); }
  void OnPark() override { EndTyping(); }
  void OnUpdate() override;
  void Show();

  std::string text_;
  int limit_ = 500;
  double touched_at_ = 0;
  Ref<Text> label_;
  Ref<Node> placeholder_;
};

}  // namespace tumblo
