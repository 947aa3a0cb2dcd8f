// The play screen's challenge panel: counts the tigers caught against the three thresholds of the day.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace tumblo {

class MGameChallenge : public Tracked {
 public:
  static constexpr int STARS = 3;

  void InitPrefab(Ref<Node> root) { _this = root; }
  void SetVisible(bool visible) { _this->SetActive(visible); }
  // Where the tigers fly to.
  Ref<Node> Counter() const { return _this->Child("countobj"); }

  // Goes on from the count that was saved for that level, if there is one.
  void SetServerData(int level, const std::vector<int>& starValues);
  // Returns whether more tigers are wanted.
  bool SetTigerCount(int changeNumber, bool isWin);
  bool WantsTiger() const { return nowTiger < tigerStar.back(); }
  // For a completed grid, which earns one star at the least.
  int GetGameStar() const { return std::max(StarsReached(), 1); }
  static void WinClearSave();

 private:
  int StarsReached() const;
  void PrecessChange();
  void SetStars(int starNumber);

  Ref<Node> _this;
  int mapLevel = 0;
  int nowTiger = 0;
  std::array<int, STARS> tigerStar{};
};

}  // namespace tumblo
