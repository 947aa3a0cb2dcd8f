// The bases of items that own a copy of a template without being a component.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace tumblo {

// Makes a new copy every time that it is asked to.
class BaseLoader : public Tracked {
 public:
  // By its name under Items/. Throws when there is no such template.
  void loaderRes(const std::string& name);
  // The copy starts at the top of the scene.
  virtual void loaderRes(const Template& source);

  Ref<Node> getThis() const { return mPrefab; }
  // Destroys the copy at the end of the frame.
  virtual void Dispose();

 protected:
  // Binds the children of a new copy.
  virtual void OnCreate(Ref<Node> /*instance*/) {}

  Ref<Node> mPrefab;
};

// Makes its copy once, and shows that one again when it is reused.
class PooledItem : public BaseLoader {
 public:
  using BaseLoader::loaderRes;
  void loaderRes(const Template& source) override;
};

}  // namespace tumblo
