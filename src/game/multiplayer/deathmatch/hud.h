#pragma once

#include "game/multiplayer/deathmatch/controller.h"
#include "game/multiplayer/deathmatch/scoreboard.h"

namespace Korvan {

// Shows the match: the wait, the countdown, the clock and the scores, and who killed the player.
class DeathMatchUIManager : public DeathMatchTable {
 public:
  static void Describe(Type<DeathMatchUIManager>& type);

  void OnScoreChanged();
  void OpenScoreBoard();
  void CloseScoreBoard();

  void Wake() override;
  void Start() override { OnScoreChanged(); }
  void Update() override;

 private:
  void ReadyToStart();
  void GameStart() { countDownPanel->SetActive(false); }
  void ShowSides();
  void GameEnd(DeathMatchController::EndStatus status);
  void ShowPlay(bool shown);
  void PlayerDie(int myId, int attackerId);
  Routine CountToRespawn();

  Ref<Object> canvasJoystic, canvasCustom, gameUI;
  Ref<Object> gameStartCrash, waitingPlayers, countDownPanel, scoreboardMainObj, deathCanvas;
  Ref<Text> countDownText, gameTimer, redTeamScoreText, blueTeamScoreText;
  Ref<Text> deathCounterText, attackerPlayerName;
  Ref<Image> attackerProfile, attackerProfileImage;
  // Marks the player's own side of the score.
  Ref<Object> redIsOurs, blueIsOurs;
  Color redTeamColor, blueTeamColor;
  // For the countdown's sounds.
  Event<> onCount, onGo;
  // The match is over, or never began: what would cover the last screen goes.
  Event<> onEnd;

  int countDownCache = -1, gameTimerCache = -1;
  bool stopTimerEndGame = false;
};

}  // namespace Korvan
