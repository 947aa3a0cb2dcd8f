// The cache of packaged resources: each path is loaded once, and the result is kept even when there was nothing.
#pragma once

#include <any>
#include <string>
#include <unordered_map>

#include "framework/core/looper.h"

namespace tumblo {

class LoaderManager {
 public:
  static LoaderManager& inst() {
    static LoaderManager instance;
    return instance;
  }

  // T is a handle with a Load of its own: Template, AudioClip or Sprite. It is empty for a path that is missing, or
  // that was first loaded as something else.
  template <class T>
  T Load(const std::string& path) {
    auto entry = dic.find(path);
    if (entry == dic.end()) {
      Looper::Log("load - {}", path);
      entry = dic.emplace(path, T::Load(path)).first;
    }
    const T* resource = std::any_cast<T>(&entry->second);
    return resource ? *resource : T();
  }

 private:
  std::unordered_map<std::string, std::any> dic;
};

}  // namespace tumblo
