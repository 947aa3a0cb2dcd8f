// The bubble above the wheel, which spells the swipe.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text.h"
#include "engine/motion/animation.h"
#include "engine/scene/node.h"

namespace tumblo {

class WordValue : public Tracked {
 public:
  void InitObj(Ref<Node> bubble);
  const std::string& Value() const { return ValuesText->GetText(); }
  void SetOneValue(std::string_view addValue) { Show(Value() + std::string(addValue)); }
  // With `showAnimation` it shakes its head first.
  void ClearValue(bool showAnimation);

 private:
  void Show(const std::string& value);

  Ref<Node> ValueCircular;
  Ref<Node> ValueBack;
  Ref<Text> ValuesText;
  Ref<Animation> errorAnimation;
};

}  // namespace tumblo
