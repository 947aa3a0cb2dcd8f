/*
 * Shows the swiped letters, with the text node itself as the place where they are kept. Changes go
 * through Show, which picks the backing: none for empty text, the circle for one letter, the
 * stretched one for more.
 */
#include "wordgame/wheel/word_value.h"

namespace tumblo {
namespace {

constexpr int defultWidth = 140;
constexpr int defultHeight = 140;
constexpr int letterAdd = 40;

}  // namespace

void WordValue::InitObj(Ref<Node> bubble) {
  ValueCircular = bubble->Child("ValueCircular");
  ValueBack = bubble->Child("ValueBack");
  ValuesText = bubble->Child<Text>("Value");
  errorAnimation = bubble->Get<Animation>();
  // An animated clear leaves the letters readable until the animation has completed.
  errorAnimation->completed.Add({this, [this] { Show(""); }});
  Show("");
}

void WordValue::ClearValue(bool showAnimation) {
  if (showAnimation) return errorAnimation->Restart();
  Show("");
}

void WordValue::Show(const std::string& value) {
  errorAnimation->Rewind();
  ValuesText->SetText(value);
  ValueCircular->SetActive(value.size() == 1);
  ValueBack->SetActive(value.size() > 1);
  // Two letters give a width of 140 + 40 * 2 = 220.
  ValueBack->SetSize({defultWidth + letterAdd * static_cast<int>(value.size()), defultHeight});
}

}  // namespace tumblo
