#include "game/shell/memory.h"

#include <malloc.h>

#include "engine/content/resources.h"
#include "game/shell/events/variables.h"

namespace Korvan {

Promise<> ReleaseUnusedResources() {
  const auto variables = Resources::Loaded(detail::IsA<GlobalVariableBase>);
  return Resources::ReleaseUnused().Then([variables] {});
}

void CollectGarbage() { malloc_trim(0); }

Routine ReleaseMemory() {
  co_await ReleaseUnusedResources();
  CollectGarbage();
}

}  // namespace Korvan
