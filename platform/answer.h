// How an SDK answers the game. SDKs speak on threads of their own choosing, so an answer may be given on any thread;
// it is always heard on the main one, at the start of a later frame.
#pragma once

#include <utility>

#include "engine/core/callback.h"
#include "engine/core/main_thread.h"

namespace tumblo {

template <class... Args>
class Answer {
 public:
  Answer() = default;
  Answer(Callback<const Args&...> listener) : listener_(std::move(listener)) {}
  // Takes the same owner and method or lambda as a Callback.
  template <class Owner, class Work>
  Answer(Owner owner, Work work) : listener_(owner, std::move(work)) {}

  void operator()(const Args&... args) const {
    MainThread::Post([listener = listener_, args...] { listener(args...); });
  }

 private:
  Callback<const Args&...> listener_;
};

}  // namespace tumblo
