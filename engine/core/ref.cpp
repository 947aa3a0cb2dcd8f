#include "engine/core/ref.h"

#include <fmt/core.h>

#include <deque>
#include <vector>

#include "engine/core/type_name.h"

namespace tumblo {
namespace {

struct Slots {
  std::deque<std::uint32_t> generations;  // a deque, so that a slot never moves
  std::vector<std::uint32_t*> free;
};

// Never destroyed: references in statics are still tested while the process ends.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

std::uint32_t* TakeSlot() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) return &slots.generations.emplace_back(0);
  std::uint32_t* slot = slots.free.back();
  slots.free.pop_back();
  return slot;
}

}  // namespace

Lifetime Lifetime::Forever() { return Lifetime(&kEnded); }

Tracked::Tracked() : life_(TakeSlot()) {}

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() {
  if (!life_.IsAlive()) return;
  auto* slot = const_cast<std::uint32_t*>(life_.slot_);
  ++*slot;
  AllSlots().free.push_back(slot);
}

void ThrowDeadRef(const std::type_info& pointer_type, bool was_set) {
  throw DeadRefError(
      fmt::format("followed {} reference ({})", was_set ? "a dead" : "an empty", TypeName(pointer_type)));
}

}  // namespace tumblo
