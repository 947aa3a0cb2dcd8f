/*
 * Finds the parents of the layers under UIRoot, and marks an object and all below it with a
 * layer's number. The root is searched for again whenever the kept one is empty.
 */
#include "framework/screens/layer_manager.h"

#include "engine/scene/scene.h"

namespace tumblo {

Ref<Node> LayerManager::GetRoot() {
  if (!Root) Root = Scene::Search("UIRoot");
  return Root;
}

Ref<Node> LayerManager::GetLayerParent(Layer layer) {
  // This call also fills Root, which the cases below use directly.
  if (!GetRoot()) return {};
  switch (layer) {
    case Layer::ChessScene:
      return Root->Find("ChessScene");
    case Layer::ChessUILayer:
      return Root->Find("ChessUILayer");
    case Layer::ChessPopLayer:
      return Root->Find("ChessPopLayer");
    case Layer::ChessPopTipLayer:
      return Root->Find("ChessPopTipLayer");
    case Layer::none:
      break;
  }
  return {};
}

void LayerManager::SetLayer(Ref<Node> node, Layer layer) {
  node->SetLayer(static_cast<int>(layer));
  for (const Ref<Node>& child : node->Children()) SetLayer(child, layer);
}

}  // namespace tumblo
