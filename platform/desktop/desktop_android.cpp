/*
 * Notes each call in the record first, then draws toasts and shares as overlays. A toast goes away
 * by itself after a set time, while a share notice stays until its button or the back key closes
 * it, or the next share replaces it.
 */
#include "platform/desktop/desktop_android.h"

#include <fmt/format.h>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/files.h"
#include "engine/motion/routine.h"

namespace tumblo {
namespace {

constexpr float kToastSeconds = 2.4f;  // its fades included

std::string Describe(const auto& plain) { return fmt::to_string(plain); }

// Class "Note" with setter "SetTitle" and value "Hi" reads "Note.SetTitle(Hi)".
std::string Describe(const AndroidObject& object) {
  std::string text = object.class_name;
  for (const auto& [setter, value] : object.setters) text += fmt::format(".{}({})", setter, value);
  return text;
}

std::optional<Bitmap> ReadPicture(const std::filesystem::path& file) {
  // An unreadable file reaches the decoder as empty data, so the caller has one optional to test
  // for either failure.
  return Bitmap::Decode(Files::Read(file).value_or(""));
}

}  // namespace

void DesktopAndroid::CallStatic(std::string_view class_name, std::string_view method, std::vector<AndroidValue> args) {
  std::string arguments(class_name);
  for (const AndroidValue& arg : args) {
    arguments += ", " + std::visit([](const auto& value) { return Describe(value); }, arg);
  }
  Record(method, arguments);
}

void DesktopAndroid::ShowToast(std::string_view text) {
  Record("Toast", std::string(text));
  if (toast_) toast_->DestroyNow();
  toast_ = ShowOverlay("toast");
  toast_->Child<Text>("message")->SetText(text);
  // The timer is bound to this node and not to the toast_ member, so one left over from a replaced
  // toast cannot take down its successor.
  After(kToastSeconds, {toast_, &Node::Destroy});
}

void DesktopAndroid::Share(const SharedFile& shared) {
  Record("Share", fmt::format("{}, {}, {}, {}", shared.chooser_title, shared.text, shared.file.string(), shared.type));
  const Action close{this, [this] { share_notice_.Close(); }};
  // Open overwrites the reference to its node, so a notice from an earlier share has to go first.
  close();
  const Ref<Node> notice = share_notice_.Open("share_notice", close);
  notice->OnClick("done", close);
  notice->Child<Text>("title")->SetText(shared.chooser_title);
  notice->Child<Text>("message")->SetText(shared.text);
  notice->Child<Text>("path")->SetText(shared.file.string());

  std::optional<Bitmap> picture = ReadPicture(shared.file);
  notice->Child("saved")->SetActive(picture.has_value());
  notice->Child("missing")->SetActive(!picture);
  if (picture) notice->Child<RawImage>("picture")->SetBitmap(std::move(*picture));
}

}  // namespace tumblo
