/*
 * Replaces the program's plain operator new and delete, taking memory from malloc and giving it
 * back with free. The throwing and the nothrow forms all pass through one function, which raises a
 * counter of the calling thread. Allocations() reads that counter, and freeing does not lower it.
 */
#include "tools/bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

void* Allocate(std::size_t size) noexcept {
  ++allocations;
  // malloc(0) may return null, which would pass for a failure here, so an empty request takes one
  // byte.
  return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

long tumblo::bench::Allocations() { return allocations; }

// Every form that pairs with the plain delete is replaced, so that none of them meets a sanitizer's own.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
