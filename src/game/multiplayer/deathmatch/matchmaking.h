#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "services/rooms/rooms.h"

namespace Korvan {

class Button;
class Text;

// Finds a DeathMatch room or makes one, and loads the map once two players are in it. Its object is active
// only while a search runs.
class DeathMatchLobbyHandler : public Component {
 public:
  static void Describe(Type<DeathMatchLobbyHandler>& type);

  void SearchMatch();
  void CancelSearch();
  void ShowRoms() const;

  void Wake() override;

 private:
  Routine Search();
  void OnJoinedLobby();
  void JoinRandom();
  void CreateRoom(const std::string& name);
  void OnJoinedRoom();
  Routine WaitPlayers();
  Routine DelayStart();
  void StartGame();

  float timerToStart = 5;
  // A random join waits for the lobby.
  bool playGame = false;
  Running waiting;
  std::vector<Rooms::RoomInfo> roomListCache;
};

// The search's buttons, and the panel that counts its time.
class DeathMatchLobbyUI : public Component {
 public:
  static void Describe(Type<DeathMatchLobbyUI>& type);

  void StartGameSearch();
  void CancelGameSearch();

  // Its object is hidden until the start button is pressed.
  void OnCreate() override;

 private:
  void StartTimer();
  void StopTimer();
  void TimeCounter();
  // Once a second player is in, the search is over and the map is on its way.
  void ShowWhoIsIn();

  Ref<Object> searchPanel;
  Ref<Button> startGameBtn, cancelGameBtn;
  Ref<Text> timerText, titleText, hintText;
  Ref<DeathMatchLobbyHandler> deathMatchHandler;
  DateTime timerStartTime;
};

}  // namespace Korvan
