/*
 * Gives an item its own copy of a template: the overload by name looks the template up in
 * LoaderManager and passes it to the virtual overload, which PooledItem overrides to reuse its
 * copy.
 */
#include "framework/resources/base_loader.h"

#include "framework/resources/loader_manager.h"

namespace tumblo {

void BaseLoader::loaderRes(const std::string& name) {
  const auto source = LoaderManager::inst().Load<Template>(name);
  if (!source) throw TemplateError(name + ": there is no such item");
  loaderRes(source);
}

void BaseLoader::loaderRes(const Template& source) {
  mPrefab = source.Instantiate();
  OnCreate(mPrefab);
}

void BaseLoader::Dispose() {
  if (mPrefab) mPrefab->Destroy();
  mPrefab = {};
}

void PooledItem::loaderRes(const Template& source) {
  // A copy that exists is shown again whatever `source` is, and OnCreate does not run again.
  if (mPrefab) {
    mPrefab->SetActive(true);
  } else {
    BaseLoader::loaderRes(source);
  }
}

}  // namespace tumblo
