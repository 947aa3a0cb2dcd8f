// The base of a screen of the screen service: one copy of "UIPrefab/<bundle>/<name>", kept for reuse while hidden.
//
//   class Rank : public UIService::UI {
//     void OnCreate() override {
//       layer = Layer::ChessPopLayer;
//       title = Child<Text>("Top/title");
//       OnClick("close", {this, &Rank::ClickClose});
//     }
//   };
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "framework/screens/layer_manager.h"

namespace tumblo {

class Screen : public Tracked, public std::enable_shared_from_this<Screen> {
 public:
  using Layer = LayerManager::Layer;

  // Brings it to the front of its layer, shows or hides it, and calls OnShow.
  void Show(bool v);
  bool IsShowing() const { return mPrefab && mPrefab->IsActive(); }
  Ref<Node> getThis() const { return mPrefab; }
  std::string Name() const { return mPrefab ? mPrefab->Name() : ""; }

  // For the registry. Every Ref to the screen ends now, but its own code may run on to its end.
  virtual void Dispose();

 protected:
  // Binds the objects and sets `layer`. OnShow(true) follows, and then the screen is put on its layer.
  virtual void OnCreate() {}
  virtual void OnShow(bool /*shown*/) {}
  virtual void OnClose() {}
  // These two come only while it is showing.
  virtual void OnUpdate() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // As those of Node, from the screen's object.
  Ref<Node> Child(std::string_view path) const { return mPrefab->Child(path); }
  template <class T>
  Ref<T> Child(std::string_view path) const {
    return mPrefab->Child<T>(path);
  }
  Ref<Node> OnClick(std::string_view path, Action action) const { return mPrefab->OnClick(path, std::move(action)); }

  // Puts `obj` in a child's place, under its name. Without such a child, `obj` is destroyed.
  bool ReplaceChild(std::string_view path, Ref<Node> obj) const { return ReplaceChild(Child(path), obj); }
  static bool ReplaceChild(Ref<Node> child, Ref<Node> obj);

  Ref<Node> mPrefab;
  Layer layer = Layer::none;

 private:
  friend class UIService;

  // Throws when there is no such template.
  void _Init(const std::string& name, std::string_view bundle);
};

}  // namespace tumblo
