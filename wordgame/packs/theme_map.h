// A level's tile on the level-pack screen: its number, inside a small wheel of its letters.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "framework/resources/base_loader.h"
#include "protocol/levels.h"

namespace tumblo {

// One of those letters.
class ThemeWord : public PooledItem {
 public:
  static Ref<ThemeWord> Take();

  void InitData(Ref<Node> parent, Vec2 position, float scale, std::string_view text);
  void SetSelect(bool select);
  void Remove();
};

class ThemeMap : public PooledItem {
 public:
  // From the pool.
  static Ref<ThemeMap> Take();
  // Of a wheel of `count` letters, clockwise from the top.
  static Vec2 GetWordPosion(int count, int index);
  static float GetWordScale(int count);

  void SetData(Ref<Node> parent, const MapConfig& config, Color tint);
  void Remove();

 private:
  static inline Ref<ThemeMap> select_ThemeMap;

  void OnCreate(Ref<Node> instance) override;
  void Select();
  void SetThisSelect(bool select);
  void GoGame();

  std::vector<Ref<ThemeWord>> letters_;
  Color BASE_COLOR;
  int level_ = 0;
};

}  // namespace tumblo
