/*
 * Registers the character components with the engine, folder by folder, and then ties handlers to
 * the hooks, events and phases that drive them. The saved characters hang on three of these ties.
 * A cleared store and new server data both go through ReadStoreAgain, and a stage of quitting
 * saves what is still unsaved. Nothing here takes a handler off again.
 */
#include "game/character/module.h"

#include "engine/core/world.h"
#include "game/backend/hooks.h"
#include "game/backend/player_manager.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/energy/energy.h"
#include "game/character/energy/energy_display.h"
#include "game/character/hooks.h"
#include "game/character/hud/controls.h"
#include "game/character/hud/health_hud.h"
#include "game/character/hud/hit_feedback.h"
#include "game/character/hud/layout_editor.h"
#include "game/character/hud/secondary_attack.h"
#include "game/character/hud/weapon_hud.h"
#include "game/character/match/abilities.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/probes.h"
#include "game/character/match/setup.h"
#include "game/character/match/spawner.h"
#include "game/character/match/state_manager.h"
#include "game/character/menu/menu_loadout.h"
#include "game/character/saved/saved_characters.h"
#include "game/character/scene_locator.h"
#include "game/character/weapons/item_inventory.h"
#include "game/character/weapons/refill_zone.h"
#include "game/character/weapons/shop_entry.h"
#include "game/character/weapons/slot_manager.h"
#include "services/controller/hooks.h"

namespace Korvan {
namespace {

// The store can be replaced in any scene, and what is held of it would be saved over the new one.
void ReadStoreAgain() {
  // Without a holder there is nothing to refresh: the first call of Instance reads the store
  // anyway, so none is created for this.
  CharacterRuntimeItemInfoManager::ReloadIfHeld();
  // The energy manager may not exist at this moment, and is then skipped.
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
           NotEnoughEnergyController, CharacterEnergyListener, EnergyCost>();
  // match/
  Register<CharacterInfoController, CharacterInfoTest, CharacterSpawner, CharacterStateManager, Crawl,
           HealthAbility, VirtualJoystickListener>();
  Register<OnObjectImpactListener, MeleeHitEvent, InteractOutput, CharacterAbilityDemo>();
  // weapons/
  Register<CharacterItemInfo, CharacterWeaponSlotManager, InventoryActionInfo, ShopButtonUIInfo,
           FillBulletArea, FillBulletsSystem, FillBulletUI, CharacterItemInventoryManager>();
  // menu/
  Register<MenuCharacterWeaponManager, MenuCharacterWeaponSlotSystem, MenuCharacterItemActionListener>();
  // hud/
  Register<UIProperty, UIPropertySystem, UIPropertySliderDragListener>();
  Register<CharacterWeaponUIManager, HealthAttributeMonitor, CharacterHealthAnimation, VisualEffectManager,
           AudioEffectManager, DamageFlash, VirtualButtonAdditive, DeviceAlpha, PausePanel,
           GameplayUIController>();

  ControllerHooks::cutDamage.Connect(CharacterInfoController::CutDamage);
  World::At(World::Phase::Interact).Add(Owner::Forever(), NoticeInputDevice);
  BackendHooks::FullEnergy.Connect(CharacterEnergyInfoSystem::AddCharacterEnerygyDBInfo);
  // Clearing needs more than new server data does, since the model on the menu's stage still shows
  // a character from the old store.
  BackendHooks::StoreCleared.Connect([] {
    // Has to come before the respawn, which would otherwise work from the old progress. A store
    // without a character record empties the held one.
    ReadStoreAgain();
    // Which gives the player the first character again; without one, a match would start unarmed.
    CharacterHooks::RespawnMenuCharacter();
  });
  // The same reading as after a clearing, but the menu's character is not respawned here.
  Managers::PlayerManager::ServerDataReceived.Add(Owner::Forever(), ReadStoreAgain);
  // The save at exit also uploads through PlayerManager::SaveUserData, so it has to run while
  // quitting can still send something.
  World::At(World::QuitStage::DrainSockets)
      .Add(Owner::Forever(), CharacterRuntimeItemInfoManager::SaveAtExit);
}

}  // namespace Korvan
