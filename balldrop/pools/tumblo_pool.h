// Keeps the balls and pegs that are out of play for their next use.
#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "balldrop/config/tumblo_config.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

class TumbloPool : public Singleton<TumbloPool> {
 public:
  // Forgets the last scene's objects, which went with it.
  void InitPool(Ref<Node> holder);

  // The object that has been idle longest, or a new copy of the named template. Empty for an unknown kind.
  Ref<Node> GetObjectFromPool(TumbloObjType kind, std::string_view name, Ref<Node> parent, Vec2 localPosition = {});
  void SetObjeToPool(TumbloObjType kind, Ref<Node> obj);

 private:
  using IdleList = std::deque<Ref<Node>>;

  void InitDictionary();
  IdleList* Find(TumbloObjType kind);

  Ref<Node> PoolParent;
  std::map<TumbloObjType, IdleList> ObjPools;
};

}  // namespace tumblo
