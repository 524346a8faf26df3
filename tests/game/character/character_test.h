/*
 * Gives character tests a fixture that adds the engine, shell and character modules to the backend
 * fixture and clears the world after each test.
 */
#pragma once

#include "engine/animation/module.h"
#include "engine/audio/module.h"
#include "engine/core/world.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/ui/module.h"
#include "game/character/module.h"
#include "game/character/saved/saved_characters.h"
#include "game/shell/module.h"
#include "services/controller/module.h"
#include "support/backend/backend_test.h"

namespace Korvan {

// An empty save, with everything installed that the characters stand on.
class CharacterTest : public BackendTest {
 protected:
  // A fixture is constructed anew for each test, hence InstallOnce rather than a plain install.
  CharacterTest() {
    for (const auto install : {InstallRender, InstallAudio, InstallAnimation, InstallPhysics, InstallUi,
                               InstallController, InstallShell, InstallCharacter}) {
      InstallOnce(install);
    }
  }
  // Runs before the base destructor, so objects are gone and resources released while the backend
  // fixture still exists.
  ~CharacterTest() override {
    World::Clear();
    World::At(World::QuitStage::ReleaseResources)();
  }

  static CharacterRuntimeItemInfoManager& Saved() { return *CharacterRuntimeItemInfoManager::Instance(); }
};

}  // namespace Korvan
