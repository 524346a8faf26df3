/*
 * Lists the friends' rooms that can be joined and takes the player into the chosen one.
 * RealtimeJoinHandler holds the latest list and a map from room name to pooled row, and each
 * update removes stale rows before it fills the others. Rows and handler talk through shared
 * events: selecting a row announces its name, and the handler then makes that row the sole
 * subscriber of JoinRoom, which the join button raises. A room with a password goes by way of the
 * password panel.
 */
#include "game/multiplayer/lobby/room_list.h"

#include <algorithm>
#include <ranges>

#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/multiplayer/lobby/protocol.h"
#include "game/multiplayer/session/connection.h"
#include "game/multiplayer/session/lobby.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/events/game_event.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"

namespace Korvan {

using namespace FreeRoam;

void RJoinablePanel::Describe(Type<RJoinablePanel>& type) {
  using Self = RJoinablePanel;
  KORVAN_FIELD_LIST(type, roomName, playerCount, fullness, lockImage, daynNight, policeImage, fullColor,
                    availableColor, button, selected)
  type.Operation("SelectRoom", &Self::SelectRoom).Operation("JoinRoom", &Self::JoinRoom);
}

// Fills new rows and refreshes existing ones, so it has to overwrite what an earlier room left in
// a pooled row.
void RJoinablePanel::Initialize(const Rooms::RoomInfo& info) {
  room = info;
  const Rooms::Properties& settings = info.properties;
  roomName->SetText(Text::Escape(settings.Get<std::string>(kDisplayName)));
  playerCount->SetText(fmt::format("{}/{}", info.playerCount, info.maxPlayers));
  fullness->SetColor(info.playerCount == info.maxPlayers ? fullColor : availableColor);
  // Vuzad's own dusk stands for a map without a weather.
  const int map = settings.Get(kMap, 0);
  // Maps 1 to 3 have their own picture, and other numbers get the third: 2 gives "map_1.2", while
  // 0 and 7 give "map_1.3".
  const std::string picture = fmt::format("map_1.{}", map >= 1 && map <= 3 ? map : 3);
  if (const auto sprite = ResourceHandler::Get<Sprite>(RT::CommonSpr, picture)) daynNight->SetSprite(sprite);
  policeImage->SetActive(settings.Get(kPolice, true));
  selected->SetActive(false);
  if (settings.Contains(kPassword)) lockImage->SetActive(!IsBlank(settings.Get<std::string>(kPassword)));
  // A row is initialised again at each update; without this a single click would select it several
  // times over.
  button->onClick.RemoveAll();
  button->onClick.Add(this, [this] { SelectRoom(); });
}

void RJoinablePanel::Select(bool open) { selected->SetActive(open); }

// The announcement comes first. If this row was selected already, the handler's answer to it
// clears the mark, so the mark has to be set afterwards.
void RJoinablePanel::SelectRoom() {
  RealtimeJoinHandler::UnselectRoom(room.name);
  selected->SetActive(true);
}

// Removes the row's own subscription as well as its mark, so the join button no longer leads to
// this room.
void RJoinablePanel::UnselectRoom() {
  RealtimeJoinHandler::JoinRoom.Remove(this);
  selected->SetActive(false);
}

// Makes the friends' lobby current first, as it is the one that answers the join. A password sends
// the player to the panel instead of the room, and a full room, say 6 of 6, isn't asked for at
// all.
void RJoinablePanel::JoinRoom() {
  Log::Info("{}", room.name);
  if (const auto handler = KVLobbyHandler::Instance()) handler->SetCurrentLobby(KVLobbyType::Realtime);
  if (!IsBlank(room.properties.Get<std::string>(kPassword))) return RealtimeJoinHandler::JoinRoomWithPass();
  if (room.playerCount != room.maxPlayers) Rooms::JoinRoom(room.name);
}

// Compares in lower case with the name as the row shows it, so "room" finds "Ann's Room".
bool RJoinablePanel::ContainsSearchFilter(const std::string& value) const {
  return ToLower(roomName->GetText()).find(ToLower(value)) != std::string::npos;
}

void RealtimeJoinHandler::Describe(Type<RealtimeJoinHandler>& type) {
  using Self = RealtimeJoinHandler;
  KORVAN_FIELD_LIST(type, grid, passwordPanel, wrongPassword, passwordText, inputSearch, states, onTextFade)
  type.Operation("OnChangedSearchFilter", &Self::OnChangedSearchFilter)
      .Operation("OnClick_JoinRoom", &Self::OnClick_JoinRoom)
      .Operation("OnClick_JoinWithPassword", &Self::OnClick_JoinWithPassword);
}

void RealtimeJoinHandler::Wake() {
  Rooms::On::RoomList.Add(this, [this](const std::vector<Rooms::RoomInfo>& list) {
    rInfos = list;
    if (states) states->SetWaiting(false);
    OnReceivedRoomListUpdate();
  });
  // Whoever leaves a room is in no lobby.
  Rooms::On::ConnectedToMaster.Add(this, [] { Rooms::JoinLobby(); });
}

void RealtimeJoinHandler::OnEnable() {
  // The lobby sends its list on entering it; until then the list waits.
  if (states) states->SetWaiting(!Rooms::InLobby());
  // Entering the lobby is what brings the list, so it is requested unless the player is there
  // already or is in a room.
  if (!Rooms::InLobby() && !Rooms::InRoom()) Rooms::JoinLobby();
  OnReceivedRoomListUpdate();
  JoinRoom.RemoveAll();
  Rooms::SetLocalProperties({{kData, OwnPlayerDataJson()}});
  // These events are shared and outlive this panel, so each subscription made here is taken back
  // in OnDisable.
  UnselectRoom.Add(this, &RealtimeJoinHandler::OnUnselectRoom);
  JoinRoomWithPass.Add(this, &RealtimeJoinHandler::JoinRoomWithPassword);
  opened = true;
}

void RealtimeJoinHandler::OnDisable() {
  UnselectRoom.Remove(this);
  JoinRoomWithPass.Remove(this);
  opened = false;
  if (passwordPanel) passwordPanel->SetActive(false);
}

// With no rows yet, a fresh routine fills the list step by step, and the older one is stopped so
// that two don't run side by side. Once there are rows, the whole list is brought up to date in
// one go.
void RealtimeJoinHandler::OnReceivedRoomListUpdate() {
  if (rooms.empty()) {
    filling.Stop();
    filling = Run(GenerateRoomUI());
    return;
  }
  CheckRoomInfos();
  for (int i = 0; i < std::ssize(rInfos); ++i) CreateOrUpdateRoom(i);
  opened = false;
}

// The first rows come quickly, the rest one after another.
Routine RealtimeJoinHandler::GenerateRoomUI() {
  CheckRoomInfos();
  for (int i = 0; i < std::ssize(rInfos); ++i) {
    // Seven rooms take 5 × 0.15 + 2 × 0.5 = 1.75 seconds to appear. The list can be replaced
    // during each wait, which is why its size is read anew afterwards.
    co_await Seconds(i < 5 ? 0.15f : 0.5f);
    // A newer list may have come in between.
    if (i < std::ssize(rInfos)) CreateOrUpdateRoom(i);
  }
  opened = false;
}

void RealtimeJoinHandler::CheckRoomInfos() {
  if (rInfos.empty() && !Rooms::InRoom() && onTextFade) onTextFade->Raise();
  // Rows of vanished rooms go before the new list is applied, so what remains in the map belongs
  // to rooms that are still listed.
  if (!rooms.empty()) RemoveUnnecessaryPanels();
}

bool RealtimeJoinHandler::Listable(const Rooms::RoomInfo& info) {
  return IsFreeRoamRoom(info.properties) && info.open;
}

// Brings one entry of the list and its row into line: an existing row is refreshed, or removed
// when nobody is in the room any more, and a missing one is made.
void RealtimeJoinHandler::CreateOrUpdateRoom(int index) {
  const Rooms::RoomInfo& info = rInfos[index];
  const auto row = rooms.find(info.name);
  const auto mode = info.properties.Find(kMode);
  if (mode && mode->If<int>() && *mode->If<int>() == static_cast<int>(PlayMode::OnlineTrafficDriving)) {
    return Log::Info("OTD Lobby found! Skipping...");
  }
  Log::Info("NOT OTD LOBBY,CREATING... {}", info.properties.Get(kMode, -1));
  if (!Listable(info)) return;
  if (row != rooms.end()) {
    if (info.playerCount <= 0) {
      // The row gives up its selection before it returns to the pool; otherwise the join button
      // would still lead to it.
      row->second->UnselectRoom();
      grid->RemoveObj(row->second->Self(), kPool);
      rooms.erase(row);
    } else {
      row->second->Initialize(info);
    }
  } else if (info.maxPlayers > 2 && info.playerCount > 0) {
    // Reached only for a room with space for more than two and at least one player in it, so empty
    // rooms and pairs get no new row.
    const Ref<Object> made = grid->AddFromPool(kPool);
    const auto panel = made->Get<RJoinablePanel>();
    panel->Initialize(info);
    rooms.emplace(info.name, panel);
  }
  // A new or refreshed row must obey the search text that is already typed.
  OnChangedSearchFilter();
}

void RealtimeJoinHandler::RemoveUnnecessaryPanels() {
  std::vector<std::string> temp;
  for (const auto& [name, row] : rooms) {
    const bool listed = std::ranges::any_of(rInfos, [&](const Rooms::RoomInfo& info) {
      return info.name == name && Listable(info) && info.playerCount > 0;
    });
    if (listed) continue;
    if (row) grid->RemoveObj(row->Self(), kPool);
    // Names are collected here and erased after the loop, because erasing the current entry would
    // invalidate the iterator of the running loop.
    temp.push_back(name);
  }
  for (const std::string& name : temp) rooms.erase(name);
}

// An empty search text, or no input field, shows every row. Rows that don't match are hidden and
// stay in the map, so they return when the text changes.
void RealtimeJoinHandler::OnChangedSearchFilter() {
  const std::string filter = inputSearch ? ToLower(inputSearch->GetText()) : std::string();
  for (const auto& [name, row] : rooms) {
    if (row) row->Self().SetActive(filter.empty() || row->ContainsSearchFilter(filter));
  }
}

// Keeps at most one room behind the join button. The old row is released by the remembered name,
// the event is emptied, and then the new row is attached; the name is replaced last, since the
// first step still needs the old one. A name without a row leaves the event empty.
void RealtimeJoinHandler::OnUnselectRoom(const std::string& newRoom) {
  if (!IsBlank(cachedRoomName)) {
    if (const auto row = rooms.find(cachedRoomName); row != rooms.end() && row->second)
      row->second->UnselectRoom();
  }
  JoinRoom.RemoveAll();
  if (const auto row = rooms.find(newRoom); row != rooms.end() && row->second) {
    const Ref<RJoinablePanel> panel = row->second;
    JoinRoom.Add(panel.Get(), [panel] { panel->JoinRoom(); });
  }
  cachedRoomName = newRoom;
}

// Clears the error and the text of an earlier attempt before the panel appears.
void RealtimeJoinHandler::JoinRoomWithPassword() {
  if (wrongPassword) wrongPassword->SetActive(false);
  if (passwordText) passwordText->SetText("");
  passwordPanel->SetActive(true);
}

void RealtimeJoinHandler::OnClick_JoinRoom() {
  if (!Rooms::IsReady()) AuthenticationPhoton::tryToConnectPhoton();
  JoinRoom();
}

// The room publishes a salted digest of its password, which the typed one is compared with.
void RealtimeJoinHandler::OnClick_JoinWithPassword() {
  if (!Rooms::IsReady()) AuthenticationPhoton::tryToConnectPhoton();
  const std::string typed = passwordText->GetText();
  if (IsBlank(typed)) return;
  const auto row = rooms.find(cachedRoomName);
  // The room may have left the list while the player was typing, in which case there is no digest
  // to compare with and nothing happens.
  if (row == rooms.end() || !row->second) return;
  if (!PasswordOpens(typed, row->second->Room().properties.Get<std::string>(kPassword))) {
    // A wrong password keeps the panel and the typed text, so the player can correct it.
    if (wrongPassword) wrongPassword->SetActive(true);
    return;
  }
  passwordPanel->SetActive(false);
  passwordText->SetText("");
  Rooms::JoinRoom(cachedRoomName);
}

}  // namespace Korvan
