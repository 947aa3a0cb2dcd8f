/*
 * Lends out nodes from one idle queue per kind and takes them back. A node below PoolParent counts
 * as idle. InitPool must come first, because it creates the queues.
 */
#include "balldrop/pools/tumblo_pool.h"

#include "balldrop/pools/tumblo_prefab_res.h"

namespace tumblo {

void TumbloPool::InitPool(Ref<Node> holder) {
  PoolParent = holder;
  InitDictionary();
}

void TumbloPool::InitDictionary() {
  using enum TumbloObjType;
  // Indexing creates a missing queue, so this list decides which kinds the pool knows; a new kind
  // has to be added here.
  for (const TumbloObjType kind : {Ball_Normal, Ball_PinBall, Peg_Stone, Peg_Gold, Peg_Dollor}) ObjPools[kind].clear();
}

Ref<Node> TumbloPool::GetObjectFromPool(TumbloObjType kind, std::string_view name, Ref<Node> parent,
                                        Vec2 localPosition) {
  IdleList* idle = Find(kind);
  if (!idle) return {};
  if (idle->empty()) {
    // A new copy passes through the queue too, so it gets the same reset below as a used one. The
    // name matters only here, when nothing is idle.
    idle->push_back(TumbloPrefabRes::Instace->GetPrefab(TumbloPrefabType::Game, name).Instantiate(PoolParent));
  }
  const Ref<Node> obj = idle->front();
  idle->pop_front();
  obj->SetParent(parent);
  obj->SetPosition(localPosition);
  obj->SetScale(1);
  obj->SetRotation(0);
  return obj;
}

void TumbloPool::SetObjeToPool(TumbloObjType kind, Ref<Node> obj) {
  // A second return would queue the node twice and lend it to two users at once.
  if (!obj || obj->Parent() == PoolParent) return;
  IdleList* idle = Find(kind);
  if (!idle) return;
  obj->SetParent(PoolParent);
  idle->push_back(obj);
}

TumbloPool::IdleList* TumbloPool::Find(TumbloObjType kind) {
  const auto found = ObjPools.find(kind);
  if (found != ObjPools.end()) return &found->second;
  Log::Error("Pool Obj Type Error --->{}", static_cast<int>(kind));
  return nullptr;
}

}  // namespace tumblo
