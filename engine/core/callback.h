// Callbacks that are bound to an owner and dropped with it, and lists of them.
//
//   button->clicked.Add({this, &Shop::ClickClose});     // a method: equal to any other made from the same two
//   After(1, {this, [this, amount] { Pay(amount); }});  // a lambda that captures has to name its owner
//   After(1, [] { Log::Info("later"); });               // one that captures nothing needs none
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace tumblo {

// Stands for the owner of a lambda whose captures cannot dangle: values, Refs and other callbacks.
inline constexpr struct NoOwner {
} kNoOwner;

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Tracked> Owner, class Base, class Result>
  Callback(Owner* owner, Result (Base::*method)(Args...))
      : Callback(owner->Life(), BoundMethod<Base, Result>{owner, method}) {}

  template <class Owner, class Base, class Result>
  Callback(Ref<Owner> owner, Result (Base::*method)(Args...)) : Callback(&*owner, method) {}

  template <std::invocable<Args...> Work>
  Callback(Ref<const Tracked> owner, Work work) : Callback(owner ? owner->Life() : Lifetime(), std::move(work)) {}

  template <std::invocable<Args...> Work>
  Callback(NoOwner, Work work) : Callback(Lifetime::Forever(), std::move(work)) {}

  template <class Work>
  requires(std::is_empty_v<Work> || std::is_pointer_v<Work>) && std::invocable<Work, Args...> Callback(Work work)
      : Callback(Lifetime::Forever(), work) {}

  // Whether calling it would do anything.
  explicit operator bool() const { return owner_.IsAlive() && body_; }

  // Does nothing when it is empty or its owner is gone. It may be replaced while it runs.
  void operator()(Args... args) const {
    if (*this) std::shared_ptr(body_)->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    return body_ == other.body_ || (owner_ == other.owner_ && body_ && other.body_ && body_->Equals(*other.body_));
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual void Call(Args... args) = 0;
    virtual bool Equals(const Body& other) const = 0;
  };

  template <class Base, class Result>
  struct BoundMethod {
    Base* object;
    Result (Base::*method)(Args...);

    void operator()(Args... args) const { (object->*method)(std::forward<Args>(args)...); }
    bool operator==(const BoundMethod&) const = default;
  };

  template <class Work>
  struct BodyOf final : Body {
    explicit BodyOf(Work given) : work(std::move(given)) {}
    void Call(Args... args) override { work(std::forward<Args>(args)...); }
    bool Equals([[maybe_unused]] const Body& other) const override {
      if constexpr (!std::is_empty_v<Work> && std::equality_comparable<Work>) {
        const auto* same_kind = dynamic_cast<const BodyOf*>(&other);
        return same_kind && same_kind->work == work;
      }
      return false;
    }
    Work work;
  };

  template <class Work>
  Callback(Lifetime owner, Work work) : owner_(owner), body_(std::make_shared<BodyOf<Work>>(std::move(work))) {}

  Lifetime owner_;
  std::shared_ptr<Body> body_;
};

using Action = Callback<>;

// Listeners, called in the order in which they were added. A listener may add and remove listeners, or destroy the
// list: one added meanwhile waits for the next call, one removed before its turn is not called.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(Signal&&) noexcept = default;
  ~Signal() { Clear(); }

  // Nothing happens when an equal listener is there already.
  void Add(Callback<Args...> listener) {
    if (!listeners_) listeners_ = std::make_shared<List>();
    const bool emitting = listeners_.use_count() > 1;
    if (!emitting) std::erase_if(*listeners_, [](const auto& entry) { return !entry; });
    if (std::ranges::count(*listeners_, listener) == 0) listeners_->push_back(std::move(listener));
  }

  void Remove(const Callback<Args...>& listener) {
    if (listeners_) std::ranges::replace(*listeners_, listener, Callback<Args...>());
  }

  void Clear() {
    if (listeners_) std::ranges::fill(*listeners_, Callback<Args...>());
  }

  bool IsEmpty() const {
    return !listeners_ || std::ranges::none_of(*listeners_, [](const auto& entry) { return bool(entry); });
  }

  void Emit(Args... args) const {
    const std::shared_ptr<List> list = listeners_;
    const std::size_t count = list ? list->size() : 0;
    for (std::size_t i = 0; i < count; ++i) Guard("listener", [&] { (*list)[i](args...); });
  }

 private:
  using List = std::vector<Callback<Args...>>;

  std::shared_ptr<List> listeners_;
};

}  // namespace tumblo
