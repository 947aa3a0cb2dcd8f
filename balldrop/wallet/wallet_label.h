// A text that follows one amount of the wallet, in that amount's own format.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text.h"

namespace tumblo {

class WalletLabel : public Tracked {
 public:
  // For "fruit" it shows how many kinds are held.
  void Follow(Ref<Text> text, std::string_view asset);

 private:
  void Show(int amount);

  Ref<Text> text_;
  std::string asset_;
  int shown_ = 0;
};

}  // namespace tumblo
