#pragma once

#include "engine/core/promise.h"

namespace Korvan {

// Frees the resources that nothing uses. Variable assets stay: they keep their values for the whole run.
Promise<> ReleaseUnusedResources();
// Hands the heap's free pages back to the system.
void CollectGarbage();
// One after the other.
Routine ReleaseMemory();

}  // namespace Korvan
