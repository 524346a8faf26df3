#include "engine/core/heap.h"

#include <malloc.h>

namespace Korvan {

void TrimHeap() { malloc_trim(0); }

}  // namespace Korvan
