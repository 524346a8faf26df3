/*
 * Runs the friends' free-roam room in the menu, from its creation to the moment its members leave
 * for the map. RealtimeLobby turns the room service's events into calls on RealtimeLobbyHandler,
 * which keeps one card per nickname, while OpenLobby switches the page between the master's view
 * and a guest's. The start travels as a room property: the master writes the status Ingame, and
 * the members react to that change by loading the map themselves. Leaving is asynchronous too, so
 * a file-wide flag remembers whether a button asked for it.
 */
#include "game/multiplayer/lobby/realtime_lobby.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/json_text.h"
#include "game/backend/player_manager.h"
#include "game/character/match/game_mode.h"
#include "game/multiplayer/hooks.h"
#include "game/multiplayer/session/connection.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/constants.h"
#include "game/shell/flow/change_scene.h"
#include "game/shell/language/translate.h"
#include "game/shell/panels/dialog_box.h"
#include "services/device/preferences.h"
#include "services/settings/secrets.h"

namespace Korvan {

using namespace FreeRoam;

namespace FreeRoam {

// The experience is read once, so the text and the level on the card agree. The car and its colour
// index keep their default of 0.
DvPlayerData OwnPlayerData() {
  const int xp = Database::Xp;
  return {.icon = Database::CurrentIcon, .xp = ToText(xp), .level = MultiplayerHooks::CalculateLevel(xp)};
}

std::string OwnPlayerDataJson() { return Utils::ToJson(OwnPlayerData()); }

// Text from a peer may be absent or malformed; both cases end in a default card, so callers can
// use the result without a test.
DvPlayerData PlayerDataOf(const Rooms::Player& player) {
  const std::string text = player.properties.Get<std::string>(kData);
  if (text.empty()) return {};
  return Utils::FromJson<DvPlayerData>(text, {});
}

// The display name sets these rooms apart from co-op rooms that share the lobby. The fallback for
// the mode is a different mode, so falling back can't make a room pass.
bool IsFreeRoamRoom(const Rooms::Properties& properties) {
  return properties.Contains(kDisplayName) && properties.Contains(kMode) &&
         properties.Get(kMode, PlayMode::OnlineTrafficDriving) == PlayMode::Realtime;
}

// The empty password stays empty instead of being digested, because readers take an empty text for
// a room without a password.
std::string PasswordDigest(const std::string& password) {
  return password.empty() ? std::string() : SaltedDigest(password);
}

// With nothing published, whatever was typed opens the room. Otherwise the typed text is matched
// against the digest, and the password itself needn't be published.
bool PasswordOpens(const std::string& typed, const std::string& published) {
  return published.empty() || MatchesSaltedDigest(typed, published);
}

}  // namespace FreeRoam

namespace {

// The order matters: the current room is looked at only once it is known that there is one.
bool InFreeRoamRoom() { return Rooms::InRoom() && IsFreeRoamRoom(Rooms::CurrentRoom().properties); }

// The clan as the player's lobby card shows it.
Rooms::Properties ClanProperties() {
  std::vector<std::string> color;
  for (const float part : ExternalDatabase::clanColor.Get()) color.push_back(ToText(part));
  return {{"clanName", ExternalDatabase::clanName.Get()},
          {"clanIcon", ExternalDatabase::clanIcon.Get()},
          {"clanColor", fmt::format("{}", fmt::join(color, ","))}};
}

// Those whom the leave was asked of, by a button, are not told why they left.
bool leaveAsked = false;

}  // namespace

namespace RealtimeLobbyView {

// A player called Ann gets "Ann's Room". CreateRoom uses the result both as the room's name and as
// its display name.
std::string GiveRoomName() { return Rooms::LocalPlayer().nickName + "'s Room"; }

bool ValidateRoomNameForSettings(std::string& room, const std::string& roomNameParam) {
  room = IsBlank(roomNameParam) ? Rooms::CurrentRoom().name : roomNameParam;
  return true;
}

// Walks the colour table in its own order and compares its keys with each member's "ColorInfo".
// With keys "1", "2" and "3", of which "1" and "3" are taken, the answer is "2". When none is free
// the answer is "1", so members may then share a colour.
std::string GetAvailableColor() {
  std::vector<std::string> taken;
  for (const Rooms::Player& player : Rooms::Players())
    taken.push_back(player.properties.Get<std::string>("ColorInfo"));
  for (const auto& [key, color] : Korvan::Managers::PlayerManager::PColors) {
    if (std::ranges::find(taken, key) == taken.end()) return key;
  }
  return "1";
}

// Call it while in the room, as the free colour is worked out from the members present. The colour
// and the clan go out in a single change.
void SetMinimapColor() {
  Rooms::Properties changes{{"ColorInfo", GetAvailableColor()}};
  changes.Merge(ClanProperties());
  Rooms::SetLocalProperties(changes);
}

}  // namespace RealtimeLobbyView

void RealtimeLobby::Describe(Type<RealtimeLobby>& type) {
  using Self = RealtimeLobby;
  KORVAN_FIELD_LIST(type, maxPlayerCount, gameSettings, waitingPanel, OnlinePanel, lobbyUI, roomPanel,
                    cachedJoinRoomPanel, cachedJoinPassPanel, notice, noticeText)
  type.Operation("OnClick_CreateRoom", &Self::OnClick_CreateRoom)
      .Operation("OnClick_JoinRoom", &Self::OnClick_JoinRoom)
      .Operation("SetRealtimeLobby", &Self::SetRealtimeLobby);
}

// Room events reach this lobby whatever kind of room they concern, so the handlers for a room's
// life first check that it is a free-roam room. The failures and the leaving are taken without
// that check, since there is no current room to ask then.
void RealtimeLobby::Wake() {
  namespace On = Rooms::On;
  On::CreatedRoom.Add(this, [this] {
    if (InFreeRoamRoom()) OnCreatedRoom();
  });
  On::JoinedRoom.Add(this, [this] {
    if (InFreeRoamRoom()) OnJoinedRoom();
  });
  On::CreateRoomFailed.Add(this, &RealtimeLobby::OnPhotonCreateRoomFailed);
  On::JoinRoomFailed.Add(this, &RealtimeLobby::OnPhotonJoinRoomFailed);
  On::LeftRoom.Add(this, &RealtimeLobby::OnLeftRoom);
  On::RoomProperties.Add(this, &RealtimeLobby::OnRoomProperties);
  On::PlayerEntered.Add(this, [](const Rooms::Player& player) {
    if (!InFreeRoamRoom()) return;
    if (const auto handler = RealtimeLobbyHandler::Instance()) handler->OnPlayerJoined(player);
    Log::Info("PLAYERCREATED");
  });
  On::PlayerLeft.Add(this, [](const Rooms::Player& player) {
    if (!InFreeRoamRoom()) return;
    if (const auto handler = RealtimeLobbyHandler::Instance()) handler->OnPlayerLeft(player);
    Log::Info("PLAYERLEFT");
  });
  On::MasterSwitched.Add(this, [](const Rooms::Player& master) {
    if (!InFreeRoamRoom()) return;
    if (const auto handler = RealtimeLobbyHandler::Instance()) handler->OnMasterClientSwitched(master);
  });
}

// Besides CreateRoom, OnEnable and the handler's ChangedCar come here, so it has to bear being
// called repeatedly; each call sends the whole set anew.
void RealtimeLobby::SetPlayerProperties() {
  Log::Error("Setting the player properties of the friends' lobby");
  Rooms::Properties table{{kData, OwnPlayerDataJson()},
                          {kSubscribed, Database::Subscription.Get()},
                          {kIdNumber, Database::IdNumber.Get()}};
  table.Merge(ClanProperties());
  Rooms::SetLocalProperties(table);
}

// Publishes the player and makes this lobby current before asking for the room, so that both are
// in place when the answer comes. The page opens in the master's view without waiting;
// OnPhotonCreateRoomFailed hides it again if no room results.
void RealtimeLobby::CreateRoom() {
  Lobby::CreateRoom();
  if (!Rooms::IsReady()) return;
  try {
    SetPlayerProperties();
    SetRealtimeLobby();
    if (lobbyUI) lobbyUI->Get<OpenLobby>()->OpenLobbyPanel(true);
    refreshFriends = false;
    if (waitingPanel) waitingPanel->SetActive(true);
    const std::string name = RealtimeLobbyView::GiveRoomName();
    Rooms::CreateRoom(name, GetRoomOptions(PlayMode::Realtime, maxPlayerCount, "", Weather::Day,
                                           GameStatus::Lobby, SceneType::CITY, name));
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

// Without a ready connection the press only starts one; the list of rooms needs another press.
void RealtimeLobby::OnClick_JoinRoom() {
  if (!Rooms::IsReady()) return AuthenticationPhoton::tryToConnectPhoton();
  if (const auto handler = RealtimeLobbyHandler::Instance()) handler->OpenRoomsPanel();
}

void RealtimeLobby::SetRealtimeLobby() {
  if (const auto handler = KVLobbyHandler::Instance()) handler->SetCurrentLobby(KVLobbyType::Realtime);
}

void RealtimeLobby::OnCreatedRoom() {
  Log::Info("OnCreatedRoom  MaxPlayers : {}", Rooms::CurrentRoom().maxPlayers);
  RealtimeLobbyView::SetMinimapColor();
  const auto handler = RealtimeLobbyHandler::Instance();
  if (!handler) return;
  // The lambda captures nothing and takes both references as parameters: a coroutine keeps its
  // parameters in its frame, while captures would vanish with the temporary lambda at the first
  // wait.
  handler->Run([](Ref<RealtimeLobby> self, Ref<RealtimeLobbyHandler> handler) -> Routine {
    // The cards are built before the waiting panel goes, so the player doesn't see the page half
    // filled.
    co_await handler->Run(handler->CreateRoomUI());
    if (self->waitingPanel) self->waitingPanel->SetActive(false);
    Log::Info("ROOM CREATED");
    if (self->lobbyUI) self->lobbyUI->Get<OpenLobby>()->OpenLobbyPanel(true);
  }(Ref<RealtimeLobby>(this), handler));
}

// Handles guests. The creator of a room joins it as its master and is served by OnCreatedRoom, so
// the master turns back here and isn't set up twice.
void RealtimeLobby::OnJoinedRoom() {
  if (Rooms::IsMaster()) return;
  RealtimeLobbyView::SetMinimapColor();
  // A room already in play has no use for cards: the guest closes the join panels and follows to
  // the map at once.
  if (Rooms::CurrentRoom().properties.Get(kStatus, GameStatus::Lobby) == GameStatus::Ingame) {
    Log::Info("INGAME");
    for (const Ref<Object>& panel : {cachedJoinRoomPanel, cachedJoinPassPanel}) {
      if (panel) panel->SetActive(false);
    }
    return RStartGame::StartGame();
  }
  const auto handler = RealtimeLobbyHandler::Instance();
  if (!handler) return;
  handler->Run([](Ref<RealtimeLobby> self, Ref<RealtimeLobbyHandler> handler) -> Routine {
    co_await handler->Run(handler->CreateRoomUI());
    if (self->OnlinePanel && !self->OnlinePanel->ActiveSelf()) self->OnlinePanel->SetActive(true);
    // Who is master is asked here, after the wait, because the role may have passed to this player
    // while the cards were being made.
    if (self->lobbyUI) self->lobbyUI->Get<OpenLobby>()->OpenLobbyPanel(Rooms::IsMaster());
    for (const Ref<Object>& panel :
         {self->cachedJoinPassPanel, self->waitingPanel, self->cachedJoinRoomPanel}) {
      if (panel) panel->SetActive(false);
    }
    Log::Info("JOINED ROOM");
  }(Ref<RealtimeLobby>(this), handler));
}

// A second try under the same name would meet the same room, so the player is told instead.
void RealtimeLobby::OnPhotonCreateRoomFailed() {
  Lobby::OnPhotonCreateRoomFailed();
  if (waitingPanel) waitingPanel->SetActive(false);
  // Takes back what CreateRoom did in advance: the page it opened and the pause in asking for
  // friends.
  if (lobbyUI) lobbyUI->SetActive(false);
  refreshFriends = true;
  Tell(Tr("Your room could not be opened. Try again in a moment."));
}

void RealtimeLobby::OnPhotonJoinRoomFailed() {
  Lobby::OnPhotonJoinRoomFailed();
  if (waitingPanel) waitingPanel->SetActive(false);
  Tell(Tr("The room is full, closed or gone."));
}

void RealtimeLobby::OnLeftRoom() {
  if (const auto handler = RealtimeLobbyHandler::Instance()) handler->OnLeftRoom();
  refreshFriends = true;
  // The exchange reads the flag and clears it in one step, so a leave that was asked for stays
  // silent and the next one that wasn't is explained.
  if (!std::exchange(leaveAsked, false)) Tell(Tr("You are no longer in the room."));
}

// Everybody goes with the master.
void RealtimeLobby::OnRoomProperties(const Rooms::Properties& changes) {
  // The master is left out because its own StartGame wrote the status; reacting to it would start
  // the game again. Changes without a status, such as a new title, don't concern the start.
  if (!InFreeRoamRoom() || Rooms::IsMaster() || !changes.Contains(kStatus)) return;
  if (changes.Get(kStatus, GameStatus::Lobby) == GameStatus::Ingame) RStartGame::StartGame();
}

void RealtimeLobby::Tell(const std::string& text) const {
  if (!notice) return;
  if (noticeText) noticeText->SetText(text);
  notice->SetActive(true);
}

void RLobbyPlayerInRoom::Describe(Type<RLobbyPlayerInRoom>& type) {
  using Self = RLobbyPlayerInRoom;
  KORVAN_FIELD_LIST(type, icon, playerName, remove)
}

// The raw name is kept for comparing with nicknames, and the escaped one is only for display. An
// icon without a sprite leaves the picture as it was. Old click handlers are dropped first, so
// filling a card again doesn't make one press kick twice.
void RLobbyPlayerInRoom::CreateCard(const std::string& name, const std::string& iconName, bool isMaster) {
  shownName = name;
  playerName->SetText(Text::Escape(name));
  if (const auto sprite = ResourceHandler::Get<Sprite>(RT::IconSpr, iconName)) icon->SetSprite(sprite);
  remove->onClick.RemoveAll();
  remove->onClick.Add(this, [this] { OnClick_Kick(shownName); });
  ChangeMaster(isMaster);
}

// Finds the member by nickname, as the card knows no actor number; if several share it, the first
// is taken. The card goes even when no such member is left, while the handler's entry for it
// remains until the member's departure is reported.
void RLobbyPlayerInRoom::OnClick_Kick(const std::string& kickName) {
  const auto found = std::ranges::find(Rooms::Players(), kickName, &Rooms::Player::nickName);
  if (found != Rooms::Players().end()) Rooms::Kick(found->actor);
  Destroy(Self());
}

// Nobody kicks himself.
void RLobbyPlayerInRoom::ChangeMaster(bool isMaster) {
  const bool own = shownName == Rooms::LocalPlayer().nickName;
  remove->SetInteractable(isMaster && !own);
  remove->Self().SetActive(isMaster && !own);
}

void OpenLobby::Describe(Type<OpenLobby>& type) {
  using Self = OpenLobby;
  KORVAN_FIELD_LIST(type, roomProperties, startGame, guestNotice)
  type.Operation("OpenLobbyPanel", &OpenLobby::OpenLobbyPanel).Operation("SetMaster", &OpenLobby::SetMaster);
}

// Sets the parts for the role before showing the page, so it doesn't appear in the other view
// first. It may be called again on an open page, as happens when the master changes.
void OpenLobby::OpenLobbyPanel(bool isMaster) {
  roomProperties->SetActive(isMaster);
  startGame->SetActive(isMaster);
  if (guestNotice) guestNotice->SetActive(!isMaster);
  Self().SetActive(true);
}

void RStartGame::Describe(Type<RStartGame>& type) {
  using Self = RStartGame;
  KORVAN_FIELD_LIST(type, started)
  type.Operation("StartGameCountdown", &RStartGame::StartGameCountdown);
}

// Despite its name it starts at once. A press by someone who isn't the master leaves the room's
// status alone.
void RStartGame::StartGameCountdown() {
  Log::Info("Starting game countdown...");
  if (!Rooms::IsMaster()) {
    Rooms::automaticallySyncScene = false;
    return;
  }
  started = true;
  StartGame();
}

// Serves the master and the members alike. Only the master writes to the room; a member who gets
// here through the changed status, or by joining a running game, goes directly to the load.
void RStartGame::StartGame() {
  if (Rooms::IsMaster()) {
    const Rooms::Properties& settings = Rooms::CurrentRoom().properties;
    Rooms::Properties changes{{kStatus, GameStatus::Ingame},
                              {kStartTime, static_cast<float>(Rooms::Clock())}};
    // Vuzad's lighting knows these three.
    const int map = settings.Get(kMap, 0);
    // A map number outside the range from Day to DayNight leaves the weather unset instead of
    // publishing a value that the lighting can't use.
    if (map >= static_cast<int>(Weather::Day) && map <= static_cast<int>(Weather::DayNight))
      changes[kWeather] = map;
    // Status, start time and weather are sent together, so a member who reacts to the status isn't
    // left waiting for a separate message with the rest.
    Rooms::SetRoomProperties(changes);
  }
  Log::Info("Taking the room to Vuzad");
  // Each client loads the map through its own ChangeScene below, so the service's scene
  // synchronisation is switched off before that.
  Rooms::automaticallySyncScene = false;
  Preferences::SetString("currentMode", "onlineGameplay");
  SetGameMode(GameMode::Online);
  // The load holds what arrives until the map has started.
  ChangeScene(Constants::Vuzad, /*online=*/true);
}

// The member is emptied before the routine is stopped, so IsCounting answers false afterwards and
// calling this again is harmless.
void RStartGame::StopCountdown() { std::exchange(routine, {}).Stop(); }

// The start is one press: there is no countdown to share.
void RStartGame::StartCountdownForEveryone() const {}
void RStartGame::CheckCountdownOnPlayerJoin() const {}

void RealtimeLobbyHandler::Describe(Type<RealtimeLobbyHandler>& type) {
  using Self = RealtimeLobbyHandler;
  KORVAN_FIELD_LIST(type, dialogBox, lobby, chatPanel, roomsPanel, LobbyPanel, playersHolder,
                    openFrPanelButton, closeFrPanelButton, playerInRoomPrefab, roomTitle)
  type.Operation("OpenRoomByFriends", &Self::OpenRoomByFriends)
      .Operation("OnClick_BreakRoom", &Self::OnClick_BreakRoom)
      .Operation("OnClick_YesBreakRoom", &Self::OnClick_YesBreakRoom)
      .Operation("OnClick_NoBreakRoom", &Self::OnClick_NoBreakRoom)
      .Operation("EditorPlayerJoined", &Self::EditorPlayerJoined)
      .Operation("OpenRoomsPanel", &Self::OpenRoomsPanel)
      .Operation("OnModeSwitch", &Self::OnModeSwitch);
}

// Claims the instance first, because the lobby finds this handler through Instance. The title is
// refreshed with each change of the room's properties, which covers a changed display name.
void RealtimeLobbyHandler::Wake() {
  ClaimInstance();
  starter = Get<RStartGame>();
  Rooms::On::RoomProperties.Add(this, [this] { ShowTitle(); });
  // An accepted invitation joins by name, from whichever lobby is current.
  Rooms::On::JoinedRoom.Add(this, [this] {
    const auto lobbies = KVLobbyHandler::Instance();
    // The current lobby is the one whose object is active; it answers for itself.
    const bool answered = lobbies && std::ranges::any_of(lobbies->lobbies, [](const auto& entry) {
                            return entry.second && entry.second->Self().ActiveSelf();
                          });
    // Steps in when no lobby is active to take the event: the friends' lobby is made current and
    // handed the join. If one has answered, passing it on would run the joining steps twice.
    if (!InFreeRoamRoom() || !lobbies || answered) return;
    lobby->SetRealtimeLobby();
    lobby->OnJoinedRoom();
  });
}

void RealtimeLobbyHandler::OpenRoomByFriends() {
  Log::Info("Button OpenRoomByFriends clicked");
  Run(OpenRoomAndCheckPhoton());
  if (openFrPanelButton) openFrPanelButton->SetActive(false);
  if (closeFrPanelButton) closeFrPanelButton->SetActive(true);
}

// A player who is already in a room keeps it. The mark for an invitation is set before the
// creation starts, and OnLeftRoom clears it.
Routine RealtimeLobbyHandler::OpenRoomAndCheckPhoton() {
  if (!Rooms::InRoom()) {
    RealtimeLobby::clickedFromInvite = true;
    lobby->CreateRoom();
  }
  co_await NextFrame();
}

void RealtimeLobbyHandler::OpenRoomsPanel() {
  if (roomsPanel) roomsPanel->SetActive(true);
}

// With no room and no join under way there is nothing to leave and no event to wait for, so the
// page is closed right here. Otherwise OnLeftRoom closes it once the service reports back.
void RealtimeLobbyHandler::OnClick_BreakRoom() {
  if (!Rooms::InRoom() && !Rooms::IsJoining()) {
    if (LobbyPanel) LobbyPanel->SetActive(false);
    return;
  }
  // Set before the request, since the handler of the leave event reads it.
  leaveAsked = true;
  Rooms::LeaveRoom();
}

void RealtimeLobbyHandler::OnClick_YesBreakRoom() {
  Rooms::SetOpen(false);
  Rooms::SetVisible(false);
}

void RealtimeLobbyHandler::OnClick_NoBreakRoom() {
  if (dialogBox) dialogBox->Self().SetActive(false);
}

// Fills the children "max" and "current" where the button has them; a button with one or neither
// is fine.
void RealtimeLobbyHandler::UpdateButtonTexts(const Ref<Object>& button) const {
  const Rooms::Room& room = Rooms::CurrentRoom();
  if (const auto max = button->FindChild("max")) max->Get<Text>()->SetText(ToText(room.maxPlayers));
  if (const auto current = button->FindChild("current"))
    current->Get<Text>()->SetText(ToText(Rooms::PlayerCount()));
}

// Republishes the player's properties, then tells everybody in the room. Receivers rely on the
// order of the values: nickname, car index, material index.
void RealtimeLobbyHandler::ChangedCar(int index, int currentMatIndex) const {
  lobby->SetPlayerProperties();
  Rooms::RaiseEvent(1, Rooms::Value::Array(Rooms::LocalPlayer().nickName, index, currentMatIndex),
                    Rooms::To::All());
}

// Cards are keyed by nickname, so a second call for the same name changes nothing. That lets
// CreateSlots run over members whose cards already exist.
void RealtimeLobbyHandler::CreatePlayerCard(const std::string& playerName, const std::string& icon) {
  if (activePlayers.contains(playerName)) return;
  const Ref<Object> card = Instantiate(playerInRoomPrefab, playersHolder);
  // So that a card can be told by its member.
  card->name = playerName;
  card->Get<RLobbyPlayerInRoom>()->CreateCard(playerName, icon, Rooms::IsMaster());
  activePlayers.emplace(playerName, card);
}

// Waits a frame before building and a tenth of a second after it. Callers await the whole routine
// before they reveal the page.
Routine RealtimeLobbyHandler::CreateRoomUI() {
  Log::Info("INROOM");
  co_await NextFrame();
  CreateSlots();
  co_await Seconds(0.1f);
}

// The own card too, so that the lobby shows everybody who is in it.
void RealtimeLobbyHandler::CreateSlots() {
  ShowTitle();
  for (const Rooms::Player& player : Rooms::Players()) {
    // Each member has a try of its own, so one whose data can't be shown costs a log line and not
    // the remaining cards.
    try {
      AddCard(player);
    } catch (const std::exception& error) {
      Log::Error("No card for {}: {}", player.nickName, error.what());
    }
  }
}

// The slot is filled even when the card was there before, so a repeated call brings its friend and
// club parts up to date.
void RealtimeLobbyHandler::AddCard(const Rooms::Player& player) {
  CreatePlayerCard(player.nickName, PlayerDataOf(player).icon);
  if (const auto card = activePlayers.find(player.nickName); card != activePlayers.end())
    MultiplayerHooks::FillLobbySlot(card->second, player);
}

void RealtimeLobbyHandler::OnPlayerJoined(const Rooms::Player& player) {
  if (Rooms::PlayerCount() <= Rooms::CurrentRoom().maxPlayers) {
    Log::Info("ONPLAYEr JOINED PC : {} MPC : {}", Rooms::PlayerCount(), Rooms::CurrentRoom().maxPlayers);
  }
  AddCard(player);
}

// A member without a card is passed over. The object is destroyed before the entry is erased,
// because erasing invalidates the iterator that leads to it.
void RealtimeLobbyHandler::OnPlayerLeft(const Rooms::Player& player) {
  const auto card = activePlayers.find(player.nickName);
  if (card == activePlayers.end()) return;
  Destroy(card->second);
  activePlayers.erase(card);
}

void RealtimeLobbyHandler::OnLeftRoom() {
  RealtimeLobby::clickedFromInvite = false;
  if (starter) starter->StopCountdown();
  // The map is emptied first and the cards are destroyed from the moved-out copy, so the next room
  // starts without old entries.
  for (const auto& [name, card] : std::exchange(activePlayers, {})) Destroy(card);
  if (LobbyPanel) LobbyPanel->SetActive(false);
}

// Runs its work on the new master's client alone. It closes and hides the room, gives the other
// members' cards their kick button and turns the page to the master's view.
void RealtimeLobbyHandler::OnMasterClientSwitched(const Rooms::Player&) {
  if (!Rooms::IsMaster()) return;
  OnClick_YesBreakRoom();
  for (const auto& [name, card] : activePlayers) {
    // A card may be gone already: its kick button destroys it while the entry waits for the member
    // to leave.
    if (card) card->Get<RLobbyPlayerInRoom>()->ChangeMaster(true);
  }
  if (LobbyPanel) LobbyPanel->Get<OpenLobby>()->OpenLobbyPanel(true);
}

// Falls back to the room's name when no display name is published. The text is escaped because
// players choose it.
void RealtimeLobbyHandler::ShowTitle() const {
  if (!roomTitle || !Rooms::InRoom()) return;
  const Rooms::Properties& settings = Rooms::CurrentRoom().properties;
  roomTitle->Get<Text>()->SetText(Text::Escape(settings.Get(kDisplayName, Rooms::CurrentRoom().name)));
}

}  // namespace Korvan
