// The base of an interface that the platform provides: whichever implementation exists is the one that is used.
#pragma once

#include <typeinfo>

namespace tumblo {

[[noreturn]] void ThrowNotProvided(const std::type_info& interface);

template <class Interface>
class Provided {
 public:
  // Throws std::logic_error when nothing implements the interface.
  static Interface& Instance() {
    if (!current_) ThrowNotProvided(typeid(Interface));
    return static_cast<Interface&>(*current_);
  }

  Provided(const Provided&) = delete;
  Provided& operator=(const Provided&) = delete;

 protected:
  Provided() { current_ = this; }
  virtual ~Provided() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline Provided* current_ = nullptr;
};

}  // namespace tumblo
