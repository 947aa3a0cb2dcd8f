// A hint button. It counts its uses across levels and runs, and makes every fourth one free.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tumblo {

class GameTipBtn : public Tracked {
 public:
  // With whether this use is free. The use has been counted by then.
  Callback<bool> ClickThis;

  // `key` is where its count is stored.
  void Init(Ref<Node> button, std::string key);
  void SetTipCost(int cost, std::string_view unit);
  void SetBtnClickState(bool canClick) { CanClick = canClick; }
  // Gives back a use that came to nothing.
  void CancelClick(bool free);
  void SetShining(bool shining) { _this->Child("shinetip")->SetActive(shining); }

 private:
  static constexpr int FREECount = 3;

  void ClickThisBtn();
  void SetUseCount(int count);
  void SetIconLight(bool show);

  Ref<Node> _this;
  std::string playerPrefs;
  int useCount = 0;
  bool CanClick = true;
};

}  // namespace tumblo
