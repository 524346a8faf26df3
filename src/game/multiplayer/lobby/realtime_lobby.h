#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/routine.h"
#include "game/multiplayer/lobby/protocol.h"
#include "game/multiplayer/session/lobby.h"

// The friends' free-roam room in the menu: opening it, its members' cards, its settings for the master, and
// the start that takes everybody in it to the map.
namespace Korvan {

class Button;
class DialogBox;
class GameEvent;
class Image;
class Text;

// The lobby of the friends' rooms. Being a lobby of KVLobbyHandler, it is active only while it is the current
// one, and it answers only rooms of its own kind.
class RealtimeLobby : public Lobby {
 public:
  static void Describe(Type<RealtimeLobby>& type);

  void CreateRoom() override;
  void SetPlayerProperties() override;
  void OnJoinedRoom() override;
  void OnPhotonCreateRoomFailed() override;
  void OnPhotonJoinRoomFailed() override;
  void OnCreatedRoom() override;
  void OnClick_CreateRoom() { CreateRoom(); }
  // Opens the list of rooms, or starts a connection.
  void OnClick_JoinRoom();
  void SetRealtimeLobby();

  void Wake() override;
  void OnEnable() override { SetPlayerProperties(); }
  void OnDestroy() override { clickedFromInvite = false; }

  int maxPlayerCount = FreeRoam::kRoomSize;
  static inline bool clickedFromInvite = false;
  // The lobby asks for friends only while the player has no room.
  static inline bool refreshFriends = true;

 private:
  void OnLeftRoom();
  void OnRoomProperties(const Rooms::Properties& changes);
  // Says why the player is not, or no longer, in a room.
  void Tell(const std::string& text) const;

  Ref<Object> gameSettings, waitingPanel, OnlinePanel, lobbyUI, roomPanel, cachedJoinRoomPanel,
      cachedJoinPassPanel, notice;
  Ref<Text> noticeText;
};

// A member's card: the picture, the name, and for the master a button that sends the member away.
class RLobbyPlayerInRoom : public Component {
 public:
  static void Describe(Type<RLobbyPlayerInRoom>& type);

  // The own card has no kick.
  void CreateCard(const std::string& playerName, const std::string& icon, bool isMaster);
  void OnClick_Kick(const std::string& kickName);
  void ChangeMaster(bool isMaster);

  const std::string& Name() const { return shownName; }

 private:
  Ref<Image> icon;
  Ref<Text> playerName;
  Ref<Button> remove;
  std::string shownName;
};

// Shows the room's panel, with its settings and start button for the master only.
class OpenLobby : public Component {
 public:
  static void Describe(Type<OpenLobby>& type);

  void OpenLobbyPanel(bool isMaster);
  void SetMaster() {}

 private:
  Ref<Object> roomProperties, startGame, guestNotice;
};

// The start button: the master's press takes the room to Vuzad, and the members follow.
class RStartGame : public Component {
 public:
  static void Describe(Type<RStartGame>& type);

  void StartGameCountdown();
  // Marks the room as playing, for the master, and loads the map online.
  static void StartGame();
  void StopCountdown();
  void StartCountdownForEveryone() const;
  void CheckCountdownOnPlayerJoin() const;
  bool IsCounting() const { return static_cast<bool>(routine); }
  void EnableButtons(bool) {}

  bool started = false;

 private:
  Running routine;
};

// The cards of the room's members, and what the lobby does as they come and go.
class RealtimeLobbyHandler : public SingletonBehaviour<RealtimeLobbyHandler> {
 public:
  static void Describe(Type<RealtimeLobbyHandler>& type);

  void OpenRoomByFriends();
  // The list of rooms to join.
  void OpenRoomsPanel();
  // Leaves the room, which the page's back button does too.
  void OnClick_BreakRoom();
  // Closes and hides the room; its members stay.
  void OnClick_YesBreakRoom();
  void OnClick_NoBreakRoom();
  void UpdateButtonTexts(const Ref<Object>& button) const;
  void ChangedCar(int index, int currentMatIndex) const;
  void EditorPlayerJoined() { CreatePlayerCard("PlayerUnkkkkkkknown", "1"); }
  void CreatePlayerCard(const std::string& playerName, const std::string& icon);
  void OnModeSwitch() {}

  Routine CreateRoomUI();
  void CreateSlots();
  void OnPlayerJoined(const Rooms::Player& player);
  void OnPlayerLeft(const Rooms::Player& player);
  void OnLeftRoom();
  void OnMasterClientSwitched(const Rooms::Player& newMaster);

  void Wake() override;

  const std::map<std::string, Ref<Object>>& Cards() const { return activePlayers; }
  Ref<RealtimeLobby> Realtime() const { return lobby; }

 private:
  Routine OpenRoomAndCheckPhoton();
  void AddCard(const Rooms::Player& player);
  // The room's display name over its page.
  void ShowTitle() const;

  Ref<DialogBox> dialogBox;
  Ref<RStartGame> starter;
  Ref<RealtimeLobby> lobby;
  Ref<Object> chatPanel, roomsPanel, LobbyPanel, playersHolder, openFrPanelButton, closeFrPanelButton,
      roomTitle;
  Shared<Template> playerInRoomPrefab;
  std::map<std::string, Ref<Object>> activePlayers;
};

// The room's name and the checks of the names typed in its settings.
namespace RealtimeLobbyView {

// The local player's nickname with "'s Room".
std::string GiveRoomName();
// A blank name keeps the room's own. No typed name is refused.
bool ValidateRoomNameForSettings(std::string& room, const std::string& roomNameParam);
// The first colour of the table that no member of the room has taken, or "1".
std::string GetAvailableColor();
// Publishes the colour and the clan of the local player.
void SetMinimapColor();

}  // namespace RealtimeLobbyView

}  // namespace Korvan
