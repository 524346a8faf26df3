#include "services/rooms/module.h"

#include "engine/content/scenes.h"
#include "engine/core/world.h"
#include "services/rooms/network_view.h"
#include "services/rooms/session.h"

namespace Korvan {

void InstallRooms() {
  Register<NetworkView>();
  World::At(World::Phase::Network).Add(Owner::Forever(), Rooms::Receive);
  // Ahead of the drawing, which may wait for the display.
  World::At(World::Phase::Layout).Add(Owner::Forever(), Rooms::Flush);
  World::At(World::QuitStage::DrainSockets).Add(Owner::Forever(), Rooms::Shutdown);
  Scenes::loaded.Add(Owner::Forever(), Rooms::NoteSceneLoaded);
}

}  // namespace Korvan
