/*
 * Installs the modules in three groups: the engine's, then the services', then the game's own. The
 * sequence of calls is behaviour and not just layout, since it settles which module goes first
 * within a phase.
 */
#include "app/modules.h"

#include <utility>

#include "engine/animation/module.h"
#include "engine/audio/module.h"
#include "engine/content/module.h"
#include "engine/input/module.h"
#include "engine/navigation/module.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/ui/module.h"
#include "game/backend/module.h"
#include "game/character/module.h"
#include "game/devtools/module.h"
#include "game/menus/module.h"
#include "game/multiplayer/module.h"
#include "game/shell/module.h"
#include "game/singleplayer/module.h"
#include "game/social/module.h"
#include "game/store/module.h"
#include "services/controller/module.h"
#include "services/controller_network/module.h"
#include "services/device/module.h"
#include "services/rooms/module.h"
#include "services/zombie/module.h"

namespace Korvan {

void InstallModules() {
  static bool installed = false;
  // The flag belongs to the process and not to a Game, so a second Game in the same process finds
  // the modules installed. It is raised before the first install, so a call made during
  // installation returns too.
  if (std::exchange(installed, true)) return;

  // In the order of the folders, which is also their order within each phase of a frame.
  InstallContent();
  InstallInput();
  InstallRender();
  InstallAudio();
  InstallAnimation();
  InstallPhysics();
  InstallNavigation();
  InstallUi();

  InstallDevice();
  InstallRooms();
  InstallController();
  InstallZombie();
  InstallControllerNetwork();

  InstallShell();
  InstallBackend();
  InstallCharacter();
  InstallMultiplayer();
  InstallSingleplayer();
  InstallMenus();
  InstallSocial();
  InstallStore();
  // Last, so within a phase its work follows that of the other modules.
  InstallDevtools();
}

}  // namespace Korvan
