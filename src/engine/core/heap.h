#pragma once

namespace Korvan {

// Hands the heap's free pages back to the system.
void TrimHeap();
// From now on little is given back but by TrimHeap.
void KeepFreedMemory();

}  // namespace Korvan
