/*
 * Sends the player into a free-roam game that is already running. The press on the join button
 * publishes the player's properties and asks the room service for a room that matches a filter,
 * then returns; the outcome arrives later through the room events subscribed to in Wake. A joined
 * room leads straight to the map through RStartGame, a failed search to the notice. The panels are
 * optional references, so each is tested before it is switched.
 */
#include "game/multiplayer/lobby/random_lobby.h"

#include <stdexcept>

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/settings.h"
#include "game/backend/data/saved/standing.h"
#include "game/multiplayer/lobby/protocol.h"
#include "game/multiplayer/lobby/realtime_lobby.h"
#include "services/device/preferences.h"

namespace Korvan {

using namespace FreeRoam;

void RealtimeRandomLobby::Describe(Type<RealtimeRandomLobby>& type) {
  using Self = RealtimeRandomLobby;
  KORVAN_FIELD_LIST(type, maxPlayerCount, waitingPanel, loadingPanel, noRoomNotice, debugg)
  type.Operation("JoinRandomRoom", &Self::JoinRandomRoom)
      .Operation("OpenDebugOnInit", &Self::OpenDebugOnInit);
}

void RealtimeRandomLobby::Wake() {
  namespace On = Rooms::On;
  // The event tells of a joined room of whatever kind, so the room's own properties decide whether
  // this lobby takes the player to the map.
  On::JoinedRoom.Add(this, [this] {
    if (IsFreeRoamRoom(Rooms::CurrentRoom().properties)) OnJoinedRoom();
  });
  On::JoinRandomFailed.Add(this, &RealtimeRandomLobby::OnPhotonRandomJoinFailed);
  On::CreateRoomFailed.Add(this, &RealtimeRandomLobby::OnPhotonCreateRoomFailed);
}

void RealtimeRandomLobby::CreateRoom() { throw std::logic_error("the random lobby creates no rooms"); }

// Publishes the same keys as the friends' lobby does, so that a peer reads either player's card in
// one way. The colour travels as one string: parts a, b and c become "a,b,c", and their order has
// to stay.
void RealtimeRandomLobby::SetPlayerProperties() {
  Rooms::Properties table{{kData, OwnPlayerDataJson()},
                          {kSubscribed, Database::Subscription.Get()},
                          {kIdNumber, Database::IdNumber.Get()}};
  std::vector<std::string> color;
  for (const float part : ExternalDatabase::clanColor.Get()) color.push_back(ToText(part));
  table.Merge({{"clanName", ExternalDatabase::clanName.Get()},
               {"clanIcon", ExternalDatabase::clanIcon.Get()},
               {"clanColor", fmt::format("{}", fmt::join(color, ","))}});
  Rooms::SetLocalProperties(table);
}

void RealtimeRandomLobby::JoinRandomRoom() {
  try {
    if (noRoomNotice) noRoomNotice->SetActive(false);
    if (waitingPanel) waitingPanel->SetActive(true);
    // This lobby is made the current one before the request goes out, since the answer may come at
    // a later moment.
    if (const auto handler = KVLobbyHandler::Instance())
      handler->SetCurrentLobby(KVLobbyType::RealtimeRandom);
    // The filter is built by the function that also builds the options of a new room, so both
    // spell the properties alike. The empty text stands for no password.
    const Rooms::RoomOptions filter =
        GetRoomOptions(PlayMode::Realtime, maxPlayerCount, "", GameStatus::Ingame);
    Log::Info("{}", filter.properties.Dump());
    Preferences::SetString("currentMode", "onlineGameplay");
    SetPlayerProperties();
    // A request that is refused at once goes down the same path as a failed search, which takes
    // the waiting panel away again.
    if (!Rooms::JoinRandom(filter.properties, maxPlayerCount)) OnPhotonRandomJoinFailed();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void RealtimeRandomLobby::OnJoinedRoom() {
  if (loadingPanel) loadingPanel->SetActive(true);
  if (waitingPanel) waitingPanel->SetActive(false);
  // The colour is chosen after joining, because the choice depends on what the other members have
  // taken.
  RealtimeLobbyView::SetMinimapColor();
  RStartGame::StartGame();
}

void RealtimeRandomLobby::OnPhotonRandomJoinFailed() {
  Log::Info(
      "OnPhotonRandomJoinFailed got called. Happens if no room is available (or all full or invisible or "
      "closed). JoinrRandom filter-options can limit available rooms.");
  if (waitingPanel) waitingPanel->SetActive(false);
  if (noRoomNotice) noRoomNotice->SetActive(true);
}

void RealtimeRandomLobby::OnPhotonCreateRoomFailed() {
  if (loadingPanel) loadingPanel->SetActive(false);
}

// Each press flips the saved flag, and the image and the panel follow the new value: green and
// shown when on, red and hidden when off.
void RealtimeRandomLobby::OpenDebugOnInit(const Ref<Image>& img) {
  const bool on = !Database::OpenCh;
  Database::OpenCh = on;
  img->SetColor(on ? Color{0.36f, 0.72f, 0.36f, 1} : Color{0.85f, 0.28f, 0.23f, 1});
  if (debugg) debugg->SetActive(on);
}

}  // namespace Korvan
