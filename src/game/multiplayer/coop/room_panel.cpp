/*
 * Carries a co-op room from its creation to the change of scene. PhotonRoomCreator makes the room
 * hidden and closed, publishes its properties and then opens it, while PhotonRoomUI keeps a row
 * for each member and PhotonRoomStarter takes the members to the map. The settings live in the
 * room's properties, so a new master reads them from there and guests see them through the
 * summary. Since the callbacks come for other kinds of rooms too, handlers that act on a joined
 * room first check InCoopRoom.
 */
#include "game/multiplayer/coop/room_panel.h"

#include <utility>

#include "engine/ui/input_field.h"
#include "game/backend/data/saved/identity.h"
#include "game/character/match/game_mode.h"
#include "game/multiplayer/coop/protocol.h"
#include "game/multiplayer/coop/room_list.h"
#include "game/multiplayer/lobby/protocol.h"
#include "game/shell/constants.h"
#include "game/shell/flow/change_scene.h"
#include "services/settings/secrets.h"

namespace Korvan {

using namespace Coop;

namespace {

std::string DefaultRoomName() { return Database::Username.Get() + "'s room"; }

// An input also ends its editing when the room's panel closes.
void Publish(const Rooms::Properties& changes) {
  if (Rooms::IsMaster()) Rooms::SetRoomProperties(changes);
}

// The key's presence marks a started game; its value does not matter here.
bool HasGameStarted() { return Rooms::CurrentRoom().properties.Contains(kStartTime); }

// The friends' free-roam rooms share the relay's lobby and have a page of their own.
bool InCoopRoom() { return Rooms::InRoom() && !FreeRoam::IsFreeRoamRoom(Rooms::CurrentRoom().properties); }

}  // namespace

void PhotonPlayerInRoom::Describe(Type<PhotonPlayerInRoom>& type) {
  type.Field("playerNameField", &PhotonPlayerInRoom::playerNameField);
}

void PhotonPlayerInRoom::Setup(const std::string& targetPlayerName) {
  playerName = targetPlayerName;
  playerNameField->SetText(Text::Escape(playerName));
}

void PhotonRoomUI::Describe(Type<PhotonRoomUI>& type) {
  using Self = PhotonRoomUI;
  KORVAN_FIELD_LIST(type, roomUIObject, roomSettings, guestNotice, rowTemplate, playersInRoomGrid,
                    startGameButton, summary)
  type.Operation("OpenRoomUI", &Self::OpenRoomUI).Operation("LeaveRoom", &Self::LeaveRoom);
}

void PhotonRoomUI::Wake() {
  namespace On = Rooms::On;
  On::JoinedRoom.Add(this, &PhotonRoomUI::OnJoinedRoom);
  On::LeftRoom.Add(this, &PhotonRoomUI::Close);
  On::MasterSwitched.Add(this, [this] {
    if (InCoopRoom()) OpenRoomUI();
  });
  On::RoomProperties.Add(this, [this] {
    if (InCoopRoom()) ShowSummary();
  });
  On::PlayerEntered.Add(this, [this](const Rooms::Player& player) {
    if (InCoopRoom()) AddPlayerToList(player.nickName);
  });
  On::PlayerLeft.Add(this, [this](const Rooms::Player& player) {
    if (!InCoopRoom()) return;
    Log::Info("Someone left.");
    RemovePlayerFromList(player.nickName);
  });
}

// Runs again when the master changes: the new master then gets the settings and the start button
// in place of the guest notice.
void PhotonRoomUI::OpenRoomUI() {
  roomUIObject->SetActive(true);
  startGameButton->SetInteractable(Rooms::IsMaster());
  roomSettings->SetActive(Rooms::IsMaster());
  guestNotice->SetActive(!Rooms::IsMaster());
  ShowSummary();
}

void PhotonRoomUI::LeaveRoom() {
  // A join still under way is left like a room; the lobby is left only when there is neither.
  if (Rooms::InRoom() || Rooms::IsJoining()) {
    Rooms::LeaveRoom();
  } else {
    Rooms::LeaveLobby();
  }
}

void PhotonRoomUI::OnJoinedRoom() {
  // An invitation opens this page before the room is known; a free-roam room shows its own instead.
  if (!InCoopRoom()) return Self().SetActive(false);
  // The creator has listed itself.
  if (Rooms::IsMaster()) return;
  Log::Info("There is {} players in the room", Rooms::PlayerCount());
  for (const Rooms::Player& player : Rooms::Players()) AddPlayerToList(player.nickName);
}

void PhotonRoomUI::AddPlayerToList(const std::string& playerName) {
  _playersInRoom.push_back(Instantiate(rowTemplate, playersInRoomGrid)->Get<PhotonPlayerInRoom>());
  _playersInRoom.back()->Setup(playerName);
  ShowSummary();
}

void PhotonRoomUI::RemovePlayerFromList(const std::string& playerName) {
  Log::Info("Left:{}", playerName);
  // The predicate destroys the row's object as it matches, so the object and its list entry go
  // together.
  std::erase_if(_playersInRoom, [&](const Ref<PhotonPlayerInRoom>& row) {
    const bool theirs = row->playerName == playerName;
    if (theirs) {
      Destroy(row->Self());
    } else {
      Log::Info("{}=/={}", row->playerName, playerName);
    }
    return theirs;
  });
  ShowSummary();
}

void PhotonRoomUI::ShowSummary() const {
  const Rooms::Room& room = Rooms::CurrentRoom();
  // The summary is the same kind of element as a row of the lobby list. Its count comes from the
  // service, not from the number of rows here.
  summary->Setup(room.name, Rooms::PlayerCount(), room.properties);
}

void PhotonRoomUI::Close() {
  // Close runs on leaving the room and again on disabling. The exchange empties the list first, so
  // a second run finds no rows to destroy.
  for (const auto& row : std::exchange(_playersInRoom, {})) {
    if (row) Destroy(row->Self());
  }
  if (roomUIObject) roomUIObject->SetActive(false);
}

void PhotonRoomCreator::Describe(Type<PhotonRoomCreator>& type) {
  using Self = PhotonRoomCreator;
  KORVAN_FIELD_LIST(type, newRoomNameField, roomPasswordField, fireIcon, photonRoomUI, weatherTicks)
  type.Operation("CreateRoom", &Self::CreateRoom)
      .Operation("UpdateRoomName", &Self::UpdateRoomName)
      .Operation("UpdateRoomPassword", &Self::UpdateRoomPassword)
      .Operation("UpdateWeather", &Self::UpdateWeather)
      .Operation("UpdateFriendlyFire", &Self::UpdateFriendlyFire);
}

void PhotonRoomCreator::Wake() {
  Rooms::On::CreatedRoom.Add(this, [this] {
    if (InCoopRoom()) OnCreatedRoom();
  });
  Rooms::On::JoinedRoom.Add(this, [this] {
    if (InCoopRoom()) photonRoomUI->OpenRoomUI();
  });
  Rooms::On::MasterSwitched.Add(this, &PhotonRoomCreator::TakeOver);
}

void PhotonRoomCreator::CreateRoom() {
  // Before the request, because OnCreatedRoom publishes the friendly-fire value that this resets.
  ResetRoomDefaults();
  // Hidden and closed at first, so that nobody lists or enters the room before OnCreatedRoom has
  // published its properties.
  Rooms::CreateRoom(DefaultRoomName(), {.maxPlayers = kRoomSize, .visible = false, .open = false});
}

void PhotonRoomCreator::ResetRoomDefaults() {
  _frFire = true;
  newRoomNameField->SetText("");
  roomPasswordField->SetText("");
  ShowSettings();
}

void PhotonRoomCreator::OnCreatedRoom() {
  Publish({{kRoomName, DefaultRoomName()},
           {kPassword, ""},
           {kProtected, 0},
           {kFriendlyFire, _frFire ? 1 : 0},
           {kWeather, _selectedWeather}});
  // PhotonRoomLister skips a room without kRoomName, so that key has to be among the listed ones.
  Rooms::SetListedKeys({kRoomName, kPassword, kProtected, kFriendlyFire, kWeather});
  photonRoomUI->OpenRoomUI();
  // PhotonRoomUI::OnJoinedRoom returns early for the master, so the creator's own row has to be
  // added here.
  photonRoomUI->AddPlayerToList(Rooms::LocalPlayer().nickName);
  // Opened last, when the properties and the creator's row are in place.
  Rooms::SetOpen(true);
  Rooms::SetVisible(true);
}

// A new master starts from what the last one chose.
void PhotonRoomCreator::TakeOver() {
  if (!Rooms::IsMaster() || !InCoopRoom()) return;
  // Clears what this client typed for an earlier room. The friendly-fire default it sets is then
  // overwritten from the room's properties, which is why ShowSettings runs once more at the end.
  ResetRoomDefaults();
  const Rooms::Properties& settings = Rooms::CurrentRoom().properties;
  _frFire = settings.Get(kFriendlyFire, 1) == 1;
  _selectedWeather = settings.Get(kWeather, _selectedWeather);
  ShowSettings();
}

void PhotonRoomCreator::UpdateRoomName() {
  const std::string& name = newRoomNameField->GetText();
  // An empty input falls back to the default: for the username Player1 the room is called
  // "Player1's room".
  Publish({{kRoomName, name.empty() ? DefaultRoomName() : name}});
}

void PhotonRoomCreator::UpdateRoomPassword() {
  const std::string& password = roomPasswordField->GetText();
  // The digest is published in place of the typed text, and together with the flag, so that no
  // member sees one changed without the other.
  if (!password.empty()) Publish({{kPassword, SaltedDigest(password)}, {kProtected, 1}});
}

void PhotonRoomCreator::UpdateWeather(int weatherIndex) {
  _selectedWeather = static_cast<Weather>(weatherIndex);
  // The choice is kept and shown locally in any case; Publish sends it only if this client is the
  // master.
  ShowSettings();
  Publish({{kWeather, weatherIndex}});
}

void PhotonRoomCreator::UpdateFriendlyFire() {
  _frFire = !_frFire;
  ShowSettings();
  Publish({{kFriendlyFire, _frFire ? 1 : 0}});
}

void PhotonRoomCreator::ShowSettings() const {
  fireIcon->SetActive(_frFire);
  // Switches each tick on or off, so the one chosen before goes out without being remembered.
  for (const auto& [weather, tick] : weatherTicks) tick->SetActive(weather == _selectedWeather);
}

void PhotonRoomStarter::Describe(Type<PhotonRoomStarter>& type) {
  type.Operation("StartGame", &PhotonRoomStarter::StartGame);
}

void PhotonRoomStarter::Wake() {
  Rooms::OnMasterEvent(kStartGame).Add(this, [this] {
    // Reaches the members already in the room when the master starts. The first test ignores the
    // event while this page is closed.
    if (IsActiveAndEnabled() && InCoopRoom()) StartGame();
  });
  Rooms::On::JoinedRoom.Add(this, [this] {
    // A latecomer has missed the event, and learns of the start from the room's property instead.
    if (InCoopRoom() && HasGameStarted()) StartGame();
  });
}

void PhotonRoomStarter::StartGame() {
  Log::Info("Starting Game...");
  // Guests and latecomers skip this block and only change the scene. The second test keeps a
  // master from replacing a start time that is already set.
  if (Rooms::IsMaster() && !HasGameStarted()) {
    // In this order, so that whoever joins in between is told by the one or the other.
    Publish({{kStartTime, static_cast<float>(Rooms::Clock())}});
    Rooms::RaiseEvent(kStartGame, {}, Rooms::To::Others());
  }
  SetGameMode(GameMode::Online);
  ChangeScene(Constants::Vuzad, /*online=*/true);
}

}  // namespace Korvan
