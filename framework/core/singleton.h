// The base of a service that exists once: made on first use, and kept until the process ends.
#pragma once

#include <typeinfo>

#include "engine/core/ref.h"

namespace tumblo {

void ReportSecondInstance(const std::type_info& type);

template <class T>
class Singleton : public Tracked {
 public:
  // The instance is stored before its OnCreate runs, so OnCreate may use Instance().
  static T& Instance() {
    if (!sInstance) {
      sInstance = new T();
      static_cast<Singleton*>(sInstance)->OnCreate();
    }
    return *sInstance;
  }

 protected:
  Singleton() {
    if (sInstance) ReportSecondInstance(typeid(T));
  }

  virtual void OnCreate() {}

 private:
  static inline T* sInstance = nullptr;
};

}  // namespace tumblo
