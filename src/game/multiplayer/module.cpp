/*
 * Joins multiplayer to the rest of the game: component types are registered, and hooks of the
 * backend, character and controller code are connected to functions here. InstallMultiplayer runs
 * one installer a feature. Managers, the minimap camera and the room's state are looked up when a
 * hook is called, not when it is connected, so a feature can be installed before a scene holds its
 * manager.
 */
#include "game/multiplayer/module.h"

#include "game/backend/hooks.h"
#include "game/character/hooks.h"
#include "game/multiplayer/coop/controller.h"
#include "game/multiplayer/coop/lighting.h"
#include "game/multiplayer/coop/revive.h"
#include "game/multiplayer/coop/room_list.h"
#include "game/multiplayer/coop/room_panel.h"
#include "game/multiplayer/deathmatch/controller.h"
#include "game/multiplayer/deathmatch/hud.h"
#include "game/multiplayer/deathmatch/kills.h"
#include "game/multiplayer/deathmatch/matchmaking.h"
#include "game/multiplayer/deathmatch/results.h"
#include "game/multiplayer/deathmatch/team_damage.h"
#include "game/multiplayer/lobby/random_lobby.h"
#include "game/multiplayer/lobby/realtime_lobby.h"
#include "game/multiplayer/lobby/room_list.h"
#include "game/multiplayer/lobby/room_settings.h"
#include "game/multiplayer/pickups/ground_items.h"
#include "game/multiplayer/pickups/pickup_demo.h"
#include "game/multiplayer/pickups/pickup_manager.h"
#include "game/multiplayer/pickups/spawn_item_manager.h"
#include "game/multiplayer/ranked/car_select.h"
#include "game/multiplayer/session/character_parts.h"
#include "game/multiplayer/session/connection.h"
#include "game/multiplayer/session/diagnostics.h"
#include "game/multiplayer/session/lobby.h"
#include "game/multiplayer/session/minimap.h"
#include "game/multiplayer/session/name_tags.h"
#include "game/multiplayer/session/region_selector.h"
#include "services/controller/hooks.h"

namespace Korvan {
namespace {

// For a hook that a scene without the manager leaves unanswered.
template <class Manager>
auto OnInstance(void (Manager::*operation)()) {
  // Holds only the member function's address and asks for the instance on each call, so the hook
  // follows whichever manager is there at the time.
  return [operation] {
    if (const auto manager = Manager::Instance()) (*manager.*operation)();
  };
}

void InstallSession() {
  Register<PhotonConnector, AuthenticationPhoton, PhotonRegionSelector, NetworkManager, LoadScenePhoton,
           PhotonTest, Lobby, KVLobbyHandler>();
  Register<NameSyncer, QMPlayerSyncer, OnlineCharacterSyncer, HolderVoiceSerializer, HitBoxController,
           MiniMapCamera, BigNavigationMapIndicator>();

  // The function itself is connected, not its result, so the backend gets the answer of the
  // moment.
  BackendHooks::InRoom.Connect(Rooms::InRoom);
  BackendHooks::SetNickName.Connect(Rooms::SetNickName);
  BackendHooks::MultiplayerVersion.Connect([] { return AuthenticationPhoton::VERSION; });
  CharacterHooks::AddPlayerSyncer.Connect(
      [](const Ref<Object>& character) { character->Add<QMPlayerSyncer>(); });
  CharacterHooks::OpenCloseMyTitle.Connect([](const Ref<Object>& character, bool shown) {
    // Inactive children are searched as well, so a tag that is switched off can still be found and
    // opened. A character without a tag is left as it is.
    if (const auto tag = character->GetInChildren<NameSyncer>(Include::Inactive))
      tag->OpenCloseMyTitle(shown);
  });
  CharacterHooks::CreateMinimapIcon.Connect([](const Ref<Object>& character) {
    // Without a minimap camera the request is dropped, not kept for a later one.
    if (const auto camera = MiniMapCamera::Instance()) camera->CreateMinimapIcon(character);
  });
}

void InstallDeathMatch() {
  using namespace Systems::DeathMatch;
  Register<DeathMatchLobbyHandler, DeathMatchLobbyUI, DeathMatchController, DeathMatchGameStart,
           DeathMatchPhotonCallbacks, DeathMatchCharacter, DeathMatchPlayerInteractions, DeathMatchUIManager,
           DeathMatchScoreboardPlayerInfo, DeathMatchResultsManager, DeathMatchResultScreenAnimations>();

  CharacterHooks::AddDeathMatchCharacter.Connect(
      [](const Ref<Object>& character) { character->Add<DeathMatchCharacter>(); });
  // Connected once for the whole game, not for each match, so both functions may also be asked
  // outside a deathmatch.
  ControllerHooks::blocksTeamDamage.Connect(DeathMatchIntegration::BlocksDamage);
  ControllerHooks::blocksTeamHit.Connect(DeathMatchIntegration::BlocksHit);
}

void InstallCoop() {
  Register<PhotonRoomCreator, PhotonRoomLister, RoomListElement, PhotonRoomUI, PhotonPlayerInRoom,
           PhotonRoomStarter, PhotonController, MapLightingManager>();
  Register<CharacterReviveManager, CharacterReviveButton, CharacterReviveCollider, CharacterReSpawnerManager,
           PlayerDamageTransfer>();

  CharacterHooks::SetUpReviveCollider.Connect([](const Ref<Object>& reviveCollider, bool isMine) {
    // Only the player's own character in a room gets one; for another's, or outside a room,
    // nothing is added. The component goes on the collider's parent, which therefore has to exist.
    if (isMine && Rooms::InRoom()) reviveCollider->Parent()->Add<CharacterReviveCollider>();
  });
  CharacterHooks::RespawnCharacter.Connect(OnInstance(&CharacterReSpawnerManager::RespawnCharacter));
}

void InstallPickups() {
  Register<PickupItemManager, PickupItemPun, PickUpItemTrigger, SpawnPointPickupItem, Hovering,
           SpawnItemManager, PickupItemInfo, AmmoPickupItemInfo, HealthPickupItemInfo,
           MeleeWeaponPickupItemInfo>();

  // OnInstance accepts only members that take no arguments and return nothing, as these two do; a
  // hook that passes something on needs its own lambda.
  CharacterHooks::InitializePickups.Connect(OnInstance(&PickupItemManager::InitializeItem));
  CharacterHooks::UseHealth.Connect(OnInstance(&PickupItemManager::UseHealth));
}

void InstallFreeRoam() {
  Register<RealtimeLobby, RealtimeLobbyHandler, RLobbyPlayerInRoom, OpenLobby, RStartGame,
           RealtimeJoinHandler, RJoinablePanel, RLobbyGameSettings, QMDropDownMapSelection,
           DropDownMapSelects, RealtimeRandomLobby>();
}

// Reached by no screen of the game yet; tests/content/ plays it.
void InstallRanked() { Register<RankedMatchCarSelect, CarChoice>(); }

// The same: ground items that are equipped by a button, and items handed straight to a character.
void InstallGroundItems() {
  Register<ItemPickUpController, ItemPickupTrigger, ItemPickUpInteract, PickUpItemDemo>();
}

}  // namespace

// Keeps no record of having run: a second call would register every type and connect every hook
// again, so call it once.
void InstallMultiplayer() {
  // One line a feature.
  InstallSession();
  InstallDeathMatch();
  InstallCoop();
  InstallPickups();
  // This and the two after it only register types and connect no hooks.
  InstallFreeRoam();
  InstallRanked();
  InstallGroundItems();
}

}  // namespace Korvan
