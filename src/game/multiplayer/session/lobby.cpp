/*
 * Supplies what the menu's lobbies have in common: the options for a new room, the player's
 * properties, and default answers to room events, which mostly just log. Subclasses build on
 * these. A handler switches between the lobbies by activating the object of the chosen kind, and
 * starts with the single player one.
 */
#include "game/multiplayer/session/lobby.h"

#include <stdexcept>

#include "engine/core/number_format.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/multiplayer/session/connection.h"

namespace Korvan {

void Lobby::Describe(Type<Lobby>& type) {
  type.Operation("CreateRoom", &Lobby::CreateRoom)
      .Operation("SetPlayerProperties", &Lobby::SetPlayerProperties)
      .Operation("JoinRandomRoom", &Lobby::JoinRandomRoom)
      .Operation("LeaveRoom", &Lobby::LeaveRoom)
      .Operation("OnModeSwitched", &Lobby::OnModeSwitched);
}

Rooms::RoomOptions Lobby::DefaultRoomOpts(int maxPlayers, bool available) {
  return {.maxPlayers = maxPlayers, .visible = available, .open = available, .publishUserIds = true};
}

// The enums are stored as numbers, RankedRacing as 6 for instance, so a value inserted in the
// middle of an enum would change what the later numbers mean to other clients.
Rooms::RoomOptions Lobby::GetRoomOptions(PlayMode playMode, int maxPlayers, const std::string& pass,
                                         GameStatus status) {
  Rooms::RoomOptions options = DefaultRoomOpts(maxPlayers, true);
  options.properties = {{"Mode", playMode}, {"Password", pass}, {"Status", status}};
  options.listedKeys = {"Mode", "Password", "Status"};
  return options;
}

Rooms::RoomOptions Lobby::GetRoomOptions(PlayMode playMode, int maxPlayers, const std::string& pass,
                                         GameStatus status, SceneType scene) {
  // Scene is added to the properties but not to the listed keys, which stay the three set by the
  // shorter overload.
  Rooms::RoomOptions options = GetRoomOptions(playMode, maxPlayers, pass, status);
  options.properties["Scene"] = scene;
  return options;
}

Rooms::RoomOptions Lobby::GetRoomOptions(PlayMode playMode, int maxPlayers, const std::string& pass,
                                         Weather map, GameStatus status, SceneType scene,
                                         const std::string& displayName) {
  Rooms::RoomOptions options = DefaultRoomOpts(maxPlayers, true);
  // Builds its own full set instead of extending the shorter overloads. Of the eight properties,
  // seven are listed below; Scene is again the one left out.
  options.properties = {{"Map", map},     {"Mode", playMode},    {"Password", pass}, {"Status", status},
                        {"Scene", scene}, {"YetiInRoom", false}, {"IsPolice", true}, {"DName", displayName}};
  options.listedKeys = {"Mode", "Password", "Status", "Map", "DName", "YetiInRoom", "IsPolice"};
  return options;
}

// Does not wait for the connection. The event reaches AuthenticationPhoton, which shows the
// fitting panel, so on return the relay may still not be ready and a subclass has to check before
// creating its room.
void Lobby::CreateRoom() {
  if (!Rooms::IsReady()) AuthenticationPhoton::tryToConnectPhoton();
}

// Writes xp as text under the same key as PhotonConnector does. Keep the two alike, or the type a
// reader finds would depend on which ran last.
void Lobby::SetPlayerProperties() {
  const bool subscribed = Database::Subscription;
  Rooms::SetLocalProperties({{"iconName", Database::CurrentIcon.Get()},
                             {"xp", ToText(Database::Xp.Get())},
                             {"issub", subscribed},
                             {"carMat", 0},
                             {"isGc", subscribed}});
}

void Lobby::JoinRandomRoom() { Rooms::JoinRandom(); }

void Lobby::LeaveRoom() {
  if (!Rooms::InRoom()) return Log::Info("What,, you are not in a room");
  Rooms::LeaveRoom();
}

void Lobby::OnPhotonCreateRoomFailed() {
  Log::Info(
      "OnPhotonCreateRoomFailed got called. This can happen if the room exists (even if not visible). Try "
      "another room name.");
}

void Lobby::OnPhotonJoinRoomFailed() {
  Log::Info(
      "OnPhotonJoinRoomFailed got called. This can happen if the room is not existing or full or closed.");
}

void Lobby::OnPhotonRandomJoinFailed() {
  throw std::logic_error("this lobby has no answer to a failed join");
}

void Lobby::OnCreatedRoom() { Log::Info("OnCreatedRoom"); }

void KVLobbyHandler::Describe(Type<KVLobbyHandler>& type) {
  using Self = KVLobbyHandler;
  KORVAN_FIELD_LIST(type, lobbies, CurrentLobby)
  type.Operation("SetDefaultLobby", &Self::SetDefaultLobby)
      .Operation("OnClick_SetCurrentLobby", &Self::OnClick_SetCurrentLobby);
}

// Goes through all lobbies, not just the old and the new one, so it also puts right any that the
// scene left active. The kind is stored only on a match, so an unknown one leaves the previous
// value for GetCurrent.
void KVLobbyHandler::SetCurrentLobby(KVLobbyType type) {
  for (const auto& [kind, lobby] : lobbies) {
    lobby->Self().SetActive(kind == type);
    if (kind == type) CurrentLobby = type;
  }
}

}  // namespace Korvan
