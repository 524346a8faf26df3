#include "game/multiplayer/module.h"

#include "game/backend/hooks.h"
#include "game/character/hooks.h"
#include "game/multiplayer/deathmatch/controller.h"
#include "game/multiplayer/deathmatch/hud.h"
#include "game/multiplayer/deathmatch/kills.h"
#include "game/multiplayer/deathmatch/matchmaking.h"
#include "game/multiplayer/deathmatch/results.h"
#include "game/multiplayer/deathmatch/team_damage.h"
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

void InstallSession() {
  Register<PhotonConnector, AuthenticationPhoton, PhotonRegionSelector, NetworkManager, LoadScenePhoton,
           PhotonTest, Lobby, KVLobbyHandler>();
  Register<NameSyncer, QMPlayerSyncer, OnlineCharacterSyncer, HolderVoiceSerializer, HitBoxController,
           MiniMapCamera, BigNavigationMapIndicator>();

  BackendHooks::InRoom.Connect(Rooms::InRoom);
  BackendHooks::SetNickName.Connect(Rooms::SetNickName);
  BackendHooks::MultiplayerVersion.Connect([] { return AuthenticationPhoton::VERSION; });
  CharacterHooks::AddPlayerSyncer.Connect(
      [](const Ref<Object>& character) { character->Add<QMPlayerSyncer>(); });
  CharacterHooks::CreateMinimapIcon.Connect([](const Ref<Object>& character) {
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
  ControllerHooks::blocksTeamDamage.Connect(DeathMatchIntegration::BlocksDamage);
  ControllerHooks::blocksTeamHit.Connect(DeathMatchIntegration::BlocksHit);
}

}  // namespace

void InstallMultiplayer() {
  // One line a feature.
  InstallSession();
  InstallDeathMatch();
}

}  // namespace Korvan
