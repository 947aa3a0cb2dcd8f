// Weak references that know when their object is gone.
//
// Delays, tweens and replies outlive the scene that started them, so nothing but an object's owner holds a plain
// pointer to it. References belong to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace tumblo {

// Thrown by following an empty or dead Ref, and logged where the engine dispatched the call.
class DeadRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The span of one object's life: a slot, and the generation that the slot had when the object took it.
class Lifetime {
 public:
  // One that has already ended.
  constexpr Lifetime() = default;
  // One that never ends.
  static Lifetime Forever();

  bool IsAlive() const { return *slot_ == generation_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;

  static constexpr std::uint32_t kEnded = 1;

  explicit Lifetime(const std::uint32_t* slot) : slot_(slot), generation_(*slot) {}

  const std::uint32_t* slot_ = &kEnded;
  std::uint32_t generation_ = 0;
};

// The base of whatever can be referred to weakly, or own a callback or a routine.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime Life() const { return life_; }

 protected:
  // Ends every reference now, for an object whose memory has to stay a little longer.
  void EndLife();

 private:
  Lifetime life_;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointer_type, bool was_set);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object ? object->Life() : Lifetime()) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The object, or null when there is none any more.
  T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }

  T* operator->() const {
    if (!life_.IsAlive()) ThrowDeadRef(typeid(T*), object_ != nullptr);
    return object_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  Lifetime life_;
};

}  // namespace tumblo
