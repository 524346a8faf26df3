#include <cstdlib>
#include <new>

#include "bench/harness.h"

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t Korvan::Bench::Allocations() { return allocations; }

// The sanitizers bring their own, and nothing is measured under them.
#if !__has_feature(address_sanitizer)

// The array and nothrow forms end up here, and the library's operator delete frees what malloc gave.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

#endif
