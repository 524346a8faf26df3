#pragma once

#include <string>

#include "game/multiplayer/deathmatch/protocol.h"
#include "game/shell/serialized_dictionary.h"
#include "services/rooms/rooms.h"

namespace Korvan {

class CharacterSpawnManager;
class DeathMatchUIManager;

enum class DeathMatchGameState { waiting = 1, playing, finish, disconnect };

// One player of the match. It travels as JSON.
struct DeathMatchPlayerInfo {
  std::string username, idnumber, profileIcon;
  int playerViewId = -1;
  int actorId = 0;
  DeathMatchGameState gameState = DeathMatchGameState::waiting;
  // This client's copy of the player's character.
  Ref<Object> characterObj;
  int teamId = DeathMatch::kNoTeam;
  int killCount = 0, dieCount = 0;

  KORVAN_FIELDS(username, idnumber, profileIcon, playerViewId, actorId, gameState, teamId, killCount,
                dieCount)
};

using DeathMatchPlayerInfoDict = SerializedDictionary<int, DeathMatchPlayerInfo>;

// A client's view of the match: who plays in which team, and when it starts and ends on the room's clock. The
// master picks the teams and the times; beyond that each client decides for itself.
class DeathMatchController : public Component {
 public:
  enum class EndStatus { NotStarted, Finished };

  // The times are known, and the countdown begins.
  static inline Event<> GameReadyStart;
  static inline Event<> GameStart;
  // May come again after a match that a departure ended early.
  static inline Event<EndStatus> EndGameEvent;
  // Victim and attacker, on the victim's client alone.
  static inline Event<int, int> OnPlayerDie;
  static inline Event<Rooms::Player> OnPlayerDataUpdate, OnPlayerDisconnect;
  static inline Event<> OnRoomUpdate;

  static void Describe(Type<DeathMatchController>& type);
  static Ref<DeathMatchController> Instance() { return instance; }

  // Throws before the controller has started.
  DeathMatchPlayerInfo& myplayerInfo() { return playerDatas.At(localActor); }
  bool isGamePlaying() const;
  int TeamSize(int team) const;
  static int TeamScore(int team);

  // Adds or replaces a record. What this client knows better stays: the team, the character and the counts.
  DeathMatchPlayerInfo& Store(DeathMatchPlayerInfo info);
  // Also for a player whose record has yet to come.
  void SetTeam(int actor, int team);
  void SpawnInTeam();
  // For the master: puts the player into the smaller team, and tells everybody.
  void AssignTeam(int actor);
  // For one who has just become master: does what the old one may have left undone.
  void TakeOver();
  void SetTimes(float start, float end, bool countingDown);

  void MasterSetTimer();
  bool GameStartControl() const;
  bool GameEndControl() const;
  void StartGame();
  void EndGameEventInvoke() { EndGameEvent(EndStatus::Finished); }
  void GotoMenu();
  void FeedIntegrationDataPrint() const;

  void Wake() override;
  void Start() override;
  void Update() override;

  Ref<DeathMatchUIManager> DMUIManager;
  DeathMatchPlayerInfoDict playerDatas;
  // The times are known; the countdown runs; the end time has passed.
  bool isGameStart = false, isStartWaiter = false, isEndGame = false;
  float startGameTimerValue = 0, endGameTimerValue = 0;

 private:
  void PlayerExitGame(const Rooms::Player& player);
  void PlayerDataUpdate(const Rooms::Player& player);
  void FeedIntegrationData();
  void MasterCloseRoomVisibility();
  void CloseRoom();
  void FinishGame();
  void OnRoomLost();

  static inline Ref<DeathMatchController> instance;

  Ref<CharacterSpawnManager> characterSpawnManager;
  Ref<Object> connectionLost;
  int localActor = -1;
  OrderedMap<int, int> assignedTeams;
  // The master gives up at this time unless both teams have a player.
  bool isWaitingTimer = false;
  float isWaitingTimerValue = 0;
};

// Turns the room's callbacks into the controller's events.
class DeathMatchPhotonCallbacks : public Component {
 public:
  void Wake() override;
};

namespace Systems::DeathMatch {

// Answers the messages by which players learn of each other, their teams and the times, and ends the
// countdown.
class DeathMatchGameStart : public Component {
 public:
  void Wake() override;
  void Update() override;
};

}  // namespace Systems::DeathMatch
}  // namespace Korvan
