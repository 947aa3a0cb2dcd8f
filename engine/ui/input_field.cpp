#include "engine/ui/input_field.h"

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/graphics/text.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

TEMPLATE_COMPONENT(InputField);

constexpr double kBlinkSeconds = 1;

Ref<InputField> focused;

}  // namespace

Ref<InputField> InputField::Focused() { return focused; }

void InputField::Configure(const Attributes& attributes) {
  attributes.Read("limit", limit_);
  const Ref<Node> label = Object().Search("Text");
  if (!label || !label->Get<Text>()) attributes.Fail("a field needs a text named \"Text\" inside it");
  label_ = label->Get<Text>();
  placeholder_ = Object().Search("Placeholder");
}

void InputField::OnAwake() {
  if (!label_) return;
  label_->SetLiteral(true);
  label_->SetWrap(false);
  Show();
}

void InputField::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Show();
  // A listener may set the text again while others have yet to hear of this one.
  changed.Emit(std::string(text_));
}

void InputField::OnPointerClick(Vec2 /*point*/) {
  focused = this;
  touched_at_ = Time::Now();
  Show();
}

void InputField::Type(std::string_view typed) {
  const std::size_t line_end = typed.find('\n');
  std::string text = text_;
  int room = limit_ - CountCharacters(text);
  for (std::string_view rest = typed.substr(0, line_end); !rest.empty() && room > 0;) {
    const char32_t character = TakeCharacter(rest);
    if (character < U' ' || character == 0x7F || character == kReplacementCharacter) continue;
    AppendCharacter(text, character);
    --room;
  }
  touched_at_ = Time::Now();
  SetText(text);
  if (line_end != typed.npos) EndTyping();
}

void InputField::Backspace() {
  std::size_t last = 0;
  for (std::string_view rest = text_; !rest.empty(); TakeCharacter(rest)) last = text_.size() - rest.size();
  touched_at_ = Time::Now();
  SetText(text_.substr(0, last));
}

void InputField::EndTyping() {
  if (focused.Get() != this) return;
  focused = {};
  Show();
  ended.Emit(std::string(text_));
}

void InputField::OnUpdate() {
  if (focused.Get() == this) Show();
}

void InputField::Show() {
  if (placeholder_) placeholder_->SetActive(text_.empty());
  if (!label_) return;
  label_->SetText(text_);
  label_->ShowCaret(focused.Get() == this && std::fmod(Time::Now() - touched_at_, kBlinkSeconds) < kBlinkSeconds / 2);
}

}  // namespace tumblo
