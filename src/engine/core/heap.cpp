/*
 * Sets how much freed memory glibc's malloc holds on to.
 */
#include "engine/core/heap.h"

#include <malloc.h>

namespace Korvan {

void TrimHeap() { malloc_trim(0); }

void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  // Blocks taken with mmap go back to the system as soon as they are freed.
  mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
}

}  // namespace Korvan
