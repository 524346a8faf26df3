#include "services/device/module.h"

#include "engine/core/world.h"
#include "services/device/preferences.h"

namespace Korvan {

void InstallDevice() {
  World::At(World::QuitStage::FlushPreferences).Add(Owner::Forever(), Preferences::Flush);
}

}  // namespace Korvan
