#pragma once

namespace Korvan {

// Hands the heap's free pages back to the system.
void TrimHeap();

}  // namespace Korvan
