#include "game/character/module.h"

#include "engine/core/world.h"
#include "game/backend/hooks.h"
#include "game/backend/player_manager.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/energy/energy.h"
#include "game/character/energy/energy_display.h"
#include "game/character/saved/saved_characters.h"
#include "game/character/scene_locator.h"

namespace Korvan {
namespace {

// The store can be replaced in any scene, and what is held of it would be saved over the new one.
void ReadStoreAgain() {
  CharacterRuntimeItemInfoManager::ReloadIfHeld();
  if (const auto energy = CharacterEnergyTestManager::Instance()) energy->ServerDataReceived();
}

}  // namespace

void InstallCharacter() {
  Register<QMSceneManager>();
  // definitions/
  Register<CharacterInfoSystem, CharacterItemManager, ShootableItemDefinition, MeleeItemDefinition,
           GrenadeItemDefinition, BodyItemDefinition>();
  // saved/
  Register<CharacterRuntimeItemInfoManager, CharacterScriptableObjectManager, CharacterControlManager>();
  // energy/
  Register<CharacterEnergyTestManager, CharacterEnergyTimer, CharacterEnergyTopBarController,
           NotEnoughEnergyController, CharacterEnergyListener>();

  BackendHooks::FullEnergy.Connect(CharacterEnergyInfoSystem::AddCharacterEnerygyDBInfo);
  BackendHooks::StoreCleared.Connect(ReadStoreAgain);
  Managers::PlayerManager::ServerDataReceived.Add(Owner::Forever(), ReadStoreAgain);
  World::At(World::QuitStage::DrainSockets)
      .Add(Owner::Forever(), CharacterRuntimeItemInfoManager::SaveAtExit);
}

}  // namespace Korvan
