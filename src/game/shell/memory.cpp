/*
 * Releases memory in two steps, the resources first and the heap's free pages after.
 */
#include "game/shell/memory.h"

#include "engine/content/resources.h"
#include "engine/core/heap.h"
#include "game/shell/events/variables.h"

namespace Korvan {

Promise<> ReleaseUnusedResources() {
  // The empty callback below holds these handles until the release is done, which keeps the
  // variable assets in use.
  const auto variables = Resources::Loaded(detail::IsA<GlobalVariableBase>);
  return Resources::ReleaseUnused().Then([variables] {});
}

void CollectGarbage() { TrimHeap(); }

Routine ReleaseMemory() {
  co_await ReleaseUnusedResources();
  CollectGarbage();
}

}  // namespace Korvan
