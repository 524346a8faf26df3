/*
 * Takes a player from the start button to the map. The UI switches the handler's object on and
 * calls SearchMatch, which enters the lobby if need be, tries a random room and creates one when
 * that fails. Once in a room, the handler either counts down with the others or, if the match is
 * already running, goes in after a short delay. The master's countdown decides the start, and its
 * kLoadMatch event brings the other clients along.
 */
#include "game/multiplayer/deathmatch/matchmaking.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/data/saved/identity.h"
#include "game/character/match/game_mode.h"
#include "game/multiplayer/deathmatch/protocol.h"
#include "game/multiplayer/session/lobby.h"
#include "game/shell/constants.h"
#include "game/shell/extensions/clock_text.h"
#include "game/shell/flow/change_scene.h"
#include "game/shell/language/translate.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

constexpr char kLobby[] = "DeathMatch";
constexpr int kRoomSize = 6;
// The master's head start, so that it is on the map when the others announce themselves.
constexpr double kStartDelay = 3;

}  // namespace

void DeathMatchLobbyHandler::Describe(Type<DeathMatchLobbyHandler>& type) {
  type.Field("timerToStart", &DeathMatchLobbyHandler::timerToStart)
      .Operation("ShowRoms", &DeathMatchLobbyHandler::ShowRoms);
}

void DeathMatchLobbyHandler::Wake() {
  namespace On = Rooms::On;
  On::JoinedLobby.Add(this, &DeathMatchLobbyHandler::OnJoinedLobby);
  On::JoinedRoom.Add(this, &DeathMatchLobbyHandler::OnJoinedRoom);
  On::JoinRandomFailed.Add(this, [this] {
    Log::Info("No room find create room and wait other players");
    CreateRoom("DeathMatch-" + Database::UserId.Get());
  });
  // The room of this player's last match keeps its name for as long as anybody looks at the results.
  On::CreateRoomFailed.Add(this, [this] { CreateRoom(""); });
  On::RoomList.Add(this, [this](const std::vector<Rooms::RoomInfo>& rooms) {
    roomListCache = rooms;
    Log::Info("RoomList Refreshed");
  });
  On::PlayerEntered.Add(this,
                        [](const Rooms::Player& player) { Log::Info("{} entered rooom", player.nickName); });
  On::LeftRoom.Add(this, [] { Log::Info("Left Room"); });
  On::LeftLobby.Add(this, [] { Log::Info("Left Lobby"); });
  Rooms::OnMasterEvent(DeathMatch::kLoadMatch).Add(this, [this] {
    // An order that arrives after the search was cancelled finds the object inactive and is
    // ignored.
    if (!IsActiveAndEnabled()) return;
    // The countdown has to stop first, or it could still reach StartGame by itself, for instance
    // if this client became master during the delay.
    waiting.Stop();
    waiting = Run(DelayStart());
  });
}

void DeathMatchLobbyHandler::SearchMatch() { Run(Search()); }

Routine DeathMatchLobbyHandler::Search() {
  // The search that was cancelled a moment ago may still be on its way out of a room.
  if (!Rooms::IsReady()) co_await Until(Rooms::IsReady);
  // Set when the lobby must be entered first; OnJoinedLobby then makes the random join. A player
  // already in this lobby gets no such callback, so the join is made here directly.
  playGame = !Rooms::InLobby() || Rooms::LobbyName() != kLobby;
  if (playGame) {
    Log::Info("Player join Lobby after JoinRandom");
    Rooms::JoinLobby(kLobby);
  } else {
    Log::Info("Player in Lobby JoinRandom");
    JoinRandom();
  }
}

void DeathMatchLobbyHandler::CancelSearch() {
  // A join still under way counts as being in a room. The lobby is left only when there is no room
  // to leave.
  if (Rooms::InRoom() || Rooms::IsJoining()) {
    Rooms::LeaveRoom();
  } else if (Rooms::InLobby()) {
    Rooms::LeaveLobby();
  }
}

void DeathMatchLobbyHandler::OnJoinedLobby() {
  Log::Info("Lobbye bağlandı lobby details name:{0} type: {1}", Rooms::LobbyName(), "Default");
  // The flag is used up by the first arrival, so entering the lobby again does not start a join
  // nobody asked for.
  if (Rooms::LobbyName() == kLobby && std::exchange(playGame, false)) JoinRandom();
}

// The counts are properties of the player, not of the room, so those of the last match are removed
// before the next room can see them.
void DeathMatchLobbyHandler::JoinRandom() {
  Rooms::RemoveLocalProperty(DeathMatch::kKills);
  Rooms::RemoveLocalProperty(DeathMatch::kDeaths);
  Rooms::JoinRandom();
}

void DeathMatchLobbyHandler::CreateRoom(const std::string& name) {
  Rooms::RoomOptions options = Lobby::DefaultRoomOpts(kRoomSize, true);
  // The room starts as Lobby and turns to Ingame in StartGame. OnJoinedRoom reads this to tell a
  // waiting room from a running match.
  options.properties = {{"Status", GameStatus::Lobby}};
  options.listedKeys = {"Mode", "Password", "Status"};
  Rooms::CreateRoom(name, options, kLobby);
}

void DeathMatchLobbyHandler::OnJoinedRoom() {
  const auto status = Rooms::CurrentRoom().properties.Get("Status", GameStatus::Lobby);
  waiting = Run(status == GameStatus::Ingame ? DelayStart() : WaitPlayers());
}

// Only the master's time runs, and only while somebody else is in the room. With 5 seconds set,
// two players for 3 seconds leave 2; if one then goes, the wait is back at 5. On the other clients
// the time stands still, so they leave by kLoadMatch, or count from the full time if they become
// master.
Routine DeathMatchLobbyHandler::WaitPlayers() {
  for (float left = timerToStart; left >= 0;) {
    co_await NextFrame();
    if (Rooms::PlayerCount() <= 1) {
      left = timerToStart;
    } else if (Rooms::IsMaster()) {
      left -= Time::Delta();
    }
  }
  StartGame();
  // After the status, so that whoever joins in between is told by the one or the other.
  Rooms::RaiseEvent(DeathMatch::kLoadMatch, {}, Rooms::To::Others());
  Log::Info("Oyunun başlama isteyini gönderdi Master");
}

Routine DeathMatchLobbyHandler::DelayStart() {
  Log::Info("Oyunun başlama isteyini aldım");
  co_await Seconds(kStartDelay);
  StartGame();
}

// Every client comes through here, but the room's status is written by the master alone.
void DeathMatchLobbyHandler::StartGame() {
  Preferences::Remove("FriendlyFire");
  Log::Info("Starting Game...");
  SetGameMode(GameMode::Online);
  if (Rooms::IsMaster()) Rooms::SetRoomProperties({{"Status", GameStatus::Ingame}});
  ChangeScene(Constants::DeathMatch, /*online=*/true);
}

void DeathMatchLobbyHandler::ShowRoms() const {
  // Parentheses matter here: with braces this would be a string of two characters, the one with
  // code 35 and a dash.
  const std::string separator(35, '-');
  Log::Info("{}", separator);
  for (const auto& room : roomListCache)
    Log::Info("roomname: {0} playerCount: {1}", room.name, room.playerCount);
  Log::Info("{}", separator);
}

void DeathMatchLobbyUI::Describe(Type<DeathMatchLobbyUI>& type) {
  using Self = DeathMatchLobbyUI;
  KORVAN_FIELD_LIST(type, searchPanel, startGameBtn, cancelGameBtn, timerText, deathMatchHandler, titleText,
                    hintText)
}

void DeathMatchLobbyUI::OnCreate() {
  // The handler's object is off between searches, so the lookup has to include inactive ones.
  if (!deathMatchHandler) deathMatchHandler = Self().GetInChildren<DeathMatchLobbyHandler>(Include::Inactive);
  startGameBtn->onClick.Add(this, &DeathMatchLobbyUI::StartGameSearch);
  cancelGameBtn->onClick.Add(this, &DeathMatchLobbyUI::CancelGameSearch);
  // A lost connection ends the search just as the cancel button does.
  Rooms::On::Disconnected.Add(this, &DeathMatchLobbyUI::CancelGameSearch);
  for (auto* changed : {&Rooms::On::JoinedRoom, &Rooms::On::LeftRoom})
    changed->Add(this, [this] { ShowWhoIsIn(); });
  for (auto* changed : {&Rooms::On::PlayerEntered, &Rooms::On::PlayerLeft})
    changed->Add(this, [this](const Rooms::Player&) { ShowWhoIsIn(); });
}

void DeathMatchLobbyUI::StartGameSearch() {
  Self().SetActive(true);
  // Switches the handler's object on, which has to come before SearchMatch runs a routine on it.
  StartTimer();
  deathMatchHandler->SearchMatch();
}

void DeathMatchLobbyUI::CancelGameSearch() {
  StopTimer();
  deathMatchHandler->CancelSearch();
  Self().SetActive(false);
}

void DeathMatchLobbyUI::StartTimer() {
  deathMatchHandler->Self().SetActive(true);
  timerStartTime = DateTime::UtcNow();
  startGameBtn->SetInteractable(false);
  searchPanel->SetActive(true);
  ShowWhoIsIn();
  Every(1, 0.5f, [this] { TimeCounter(); });
}

void DeathMatchLobbyUI::StopTimer() {
  // Stopped before the text is reset, so that no later TimeCounter call writes over the zero.
  CancelAllCalls();
  deathMatchHandler->Self().SetActive(false);
  searchPanel->SetActive(false);
  timerText->SetText(MinutesAndSeconds(0));
  startGameBtn->SetInteractable(true);
}

// The time is taken from the clock rather than by counting calls, so late calls do not add up to
// an error. After 75.8 seconds it shows 75, as the fraction is cut off.
void DeathMatchLobbyUI::TimeCounter() {
  timerText->SetText(
      MinutesAndSeconds(static_cast<int>((DateTime::UtcNow() - timerStartTime).TotalSeconds())));
}

// Called on each change of the room's players, so the texts also go back to searching when the
// other player leaves.
void DeathMatchLobbyUI::ShowWhoIsIn() {
  const bool found = Rooms::InRoom() && Rooms::PlayerCount() > 1;
  titleText->SetText(found ? Tr("MATCH FOUND") : Tr("LOOKING FOR PLAYERS"));
  hintText->SetText(found ? Tr("The map loads in a few seconds.")
                          : Tr("The match starts once two players are in."));
}

}  // namespace Korvan
