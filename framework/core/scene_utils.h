// Scene helpers that put up with an object that is not there. Where it has to be, Node's own operations say more.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace tumblo {

struct SceneUtils {
  // A missing child is logged.
  static Ref<Node> GetChild(std::string_view path, Ref<Node> obj) { return obj ? obj->Child(path) : nullptr; }

  // The T at the path, or else that of the first object of that name which has one. An object with children is searched
  // instead: its `index`th T, counted from itself down, must be on an object named as the path. A miss is silent.
  template <class T>
  static Ref<T> GetChild(std::string_view path, Ref<Node> obj, int index = 0) {
    if (!obj) return {};
    if (const Ref<Node> found = obj->Find(path)) {
      if (found->Children().empty()) return found->Get<T>();
      const std::vector<Ref<T>> all = found->GetAll<T>();
      return index >= 0 && index < std::ssize(all) && all[index]->Object().Name() == path ? all[index] : nullptr;
    }
    for (const Ref<T>& component : obj->GetAll<T>()) {
      if (component->Object().Name() == path) return component;
    }
    return {};
  }
};

struct UtilSceneObject {
  static Ref<Node> Create(std::string name = "<None>", Ref<Node> parent = {}) {
    return Node::Create(std::move(name), parent);
  }
  static void SetActive(Ref<Node> obj, bool state) {
    if (obj) obj->SetActive(state);
  }
  static void Destroy(Ref<Node> obj) {
    if (obj) obj->Destroy();
  }

  template <class T>
  static void DestoryT(Ref<Node> obj) {
    if (const Ref<T> component = obj->Get<T>()) component->Destroy();
  }

  // Always a new T; an earlier one is destroyed.
  template <class T>
  static Ref<T> GetOrAddComponent(Ref<Node> obj) {
    if (!obj->Get<T>()) Log::Info("component == null");
    DestoryT<T>(obj);
    return obj->Add<T>();
  }

  static void SetParentChild(Ref<Node> parent, Ref<Node> child) { child->SetParent(parent, Keep::PlaceOnScreen); }
  static void SetParentChildren(Ref<Node> parent, std::span<const Ref<Node>> children) {
    for (const Ref<Node>& child : children) SetParentChild(parent, child);
  }
  static void Rotate(Ref<Node> obj, float angle) { obj->Rotate(angle); }
};

}  // namespace tumblo
