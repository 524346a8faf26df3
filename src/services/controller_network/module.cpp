/*
 * Registers the module's four components in a single call, so that its caller needs none of their
 * headers.
 */
#include "services/controller_network/module.h"

#include "services/controller_network/character_sync.h"
#include "services/controller_network/figure_sync.h"
#include "services/controller_network/location_monitor.h"
#include "services/controller_network/spawn_manager.h"

namespace Korvan {

void InstallControllerNetwork() {
  Register<CharacterSync, FigureSync, NetworkLocationMonitor, CharacterSpawnManager>();
}

}  // namespace Korvan
