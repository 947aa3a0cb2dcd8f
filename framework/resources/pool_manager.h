// The pool of the word game's reusable items. It owns every item that it has made, and never shrinks.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/resources/base_loader.h"

namespace tumblo {

enum class ItemStyle {
  Block,
  Word,
  Liner,
  ThemeItem,
  ThemeMap,
  ThemeWord,
  FlyAnimation,
  CurrencyAdd,
  CalendarItem,
  TaskItem,
};

class PoolManager : public Singleton<PoolManager> {
 public:
  // Says which class a style's items are of. Those of a style without one are plain BaseLoaders.
  template <class Item>
  void Define(ItemStyle style) {
    Pools[style].create = []() -> std::unique_ptr<BaseLoader> { return std::make_unique<Item>(); };
  }

  // Makes the object "Pool", under which free items are parked.
  void InitPoolParent();

  // The item that has been free longest, or a new one. The caller gives its object a parent.
  template <class Item = BaseLoader>
  Ref<Item> GetPrefab(ItemStyle style, const std::string& prefabName) {
    return dynamic_cast<Item&>(HandOut(style, prefabName));
  }
  // An item that is free already stays listed once.
  void RecoveryPrefab(ItemStyle style, Ref<BaseLoader> item);

 private:
  struct Pool {
    std::unique_ptr<BaseLoader> (*create)() = [] { return std::make_unique<BaseLoader>(); };
    std::vector<std::unique_ptr<BaseLoader>> made;
    std::deque<Ref<BaseLoader>> free;
  };

  BaseLoader& HandOut(ItemStyle style, const std::string& name);
  BaseLoader& CreateNew(ItemStyle style);

  std::map<ItemStyle, Pool> Pools;
  Ref<Node> parent;
};

}  // namespace tumblo
