/*
 * Hands out items by style and takes them back: HandOut takes from the front of the free list and
 * RecoveryPrefab adds at its end, while `made` goes on owning the item.
 */
#include "framework/resources/pool_manager.h"

#include <algorithm>

namespace tumblo {

void PoolManager::InitPoolParent() {
  parent = Node::Create("Pool");
  parent->SetHolder(true);
}

BaseLoader& PoolManager::HandOut(ItemStyle style, const std::string& name) {
  auto& free = Pools[style].free;
  BaseLoader& item = free.empty() ? CreateNew(style) : *free.front();
  // A new item is not put in the free list, so the list is still empty then and nothing is
  // removed.
  if (!free.empty()) free.pop_front();
  item.loaderRes(name);
  return item;
}

BaseLoader& PoolManager::CreateNew(ItemStyle style) {
  Pool& pool = Pools[style];
  return *pool.made.emplace_back(pool.create());
}

void PoolManager::RecoveryPrefab(ItemStyle style, Ref<BaseLoader> item) {
  // The parent goes with its scene.
  if (!parent) InitPoolParent();
  if (const Ref<Node> obj = item->getThis()) obj->SetParent(parent);
  auto& free = Pools[style].free;
  if (std::ranges::find(free, item) == free.end()) free.push_back(item);
}

}  // namespace tumblo
