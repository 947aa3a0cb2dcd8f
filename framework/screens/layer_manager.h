// The layers that screens stand on: four children of the scene's object "UIRoot" (Shared/screen_layers.xml).
#pragma once

#include "engine/scene/node.h"
#include "framework/core/singleton.h"

namespace tumblo {

class LayerManager : public Singleton<LayerManager> {
 public:
  // From the back to the front.
  enum class Layer { none = 0, ChessScene = 8, ChessUILayer = 9, ChessPopLayer = 10, ChessPopTipLayer = 11 };

  Ref<Node> GetRoot();
  // Empty for `none`, and in a scene without layers.
  Ref<Node> GetLayerParent(Layer layer);
  // Of the object and all below it.
  static void SetLayer(Ref<Node> node, Layer layer);

 private:
  Ref<Node> Root;
};

}  // namespace tumblo
