// The board scene's table of templates: what its pools, effects and shops make copies of.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace tumblo {

enum class TumbloPrefabType { Game, EffectCollision, EffectBottle, EffectSlot };

class TumbloPrefabRes : public Component {
 public:
  static inline Ref<TumbloPrefabRes> Instace;

  // Each kind has one template that stands in for every name that it does not know.
  Template GetPrefab(TumbloPrefabType type, std::string_view name) const;
  // By one of TumbloConfig's product types.
  Template GetShopProductPrefab(int type) const;

 private:
  void OnAwake() override { Instace = this; }
};

}  // namespace tumblo
