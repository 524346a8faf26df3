#include "game/multiplayer/module.h"

#include "game/backend/hooks.h"
#include "game/multiplayer/session/character_parts.h"
#include "game/multiplayer/session/connection.h"
#include "game/multiplayer/session/diagnostics.h"
#include "game/multiplayer/session/lobby.h"
#include "game/multiplayer/session/minimap.h"
#include "game/multiplayer/session/name_tags.h"
#include "game/multiplayer/session/region_selector.h"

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
}

}  // namespace

void InstallMultiplayer() {
  // One line a feature.
  InstallSession();
}

}  // namespace Korvan
