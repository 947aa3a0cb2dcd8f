// A service that keeps values by key, in the order of their arrival, and disposes of each that it drops.
#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/singleton.h"

namespace tumblo {

// V is Tracked and has Dispose().
template <class T, class K, class V>
class Manager : public Singleton<T> {
 public:
  // The value under the key, if it is a U.
  template <class U = V>
  Ref<U> Get(const K& key) const {
    const auto entry = std::ranges::find(mMap, key, &Entry::first);
    return entry == mMap.end() ? nullptr : dynamic_cast<U*>(entry->second.get());
  }

  // The first value of exactly that type.
  template <class U>
  Ref<U> Get() const {
    for (const auto& entry : mMap) {
      V& value = *entry.second;
      if (typeid(value) == typeid(U)) return static_cast<U&>(value);
    }
    return {};
  }

  // False when the key holds this very value already.
  bool Put(const K& key, std::shared_ptr<V> value) {
    const auto entry = std::ranges::find(mMap, key, &Entry::first);
    if (entry == mMap.end()) {
      mMap.emplace_back(key, std::move(value));
      return true;
    }
    if (entry->second == value) return false;
    std::exchange(entry->second, std::move(value))->Dispose();
    return true;
  }

  bool Remove(const K& key) {
    if (const auto entry = std::ranges::find(mMap, key, &Entry::first); entry != mMap.end()) {
      const std::shared_ptr<V> value = std::move(entry->second);
      mMap.erase(entry);
      value->Dispose();
    }
    return true;
  }

  // A copy of the list, so the registry may change while it is walked.
  std::vector<Ref<V>> Value() const {
    std::vector<Ref<V>> values;
    Value(values);
    return values;
  }
  // The same copy, into a list that the caller keeps, so that a walk every frame allocates nothing.
  void Value(std::vector<Ref<V>>& values) const {
    values.clear();
    for (const auto& entry : mMap) values.emplace_back(*entry.second);
  }

  void Clear() {
    for (const auto& entry : std::exchange(mMap, {})) entry.second->Dispose();
  }

 private:
  using Entry = std::pair<K, std::shared_ptr<V>>;

  std::vector<Entry> mMap;
};

}  // namespace tumblo
