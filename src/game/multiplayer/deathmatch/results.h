#pragma once

#include "game/multiplayer/deathmatch/controller.h"
#include "game/multiplayer/deathmatch/scoreboard.h"
#include "game/multiplayer/session/match_end.h"

namespace Korvan {

class Rect;

namespace Systems::DeathMatch {

enum class Outcome { Win, Lose, Draw };

struct Standing {
  int score = 0;
  int players = 0;
};

// Equal scores are a draw. Otherwise a team that nobody is left in loses, whatever its score.
Outcome OutcomeFor(int team, Standing red, Standing blue);

// Brings the result screen in, piece by piece.
class DeathMatchResultScreenAnimations : public EndScreenAnimation {
 public:
  static void Describe(Type<DeathMatchResultScreenAnimations>& type);

  Ref<Text> winloseLabel;
  // The reward has a panel beside the players'.
  bool isWin = false;

 private:
  Routine PlayAnimation() override;

  Ref<Image> mainMenuImage;
  Ref<Text> mainMenuText;
};

// Fills the result screen once, and pays the winner of a match that was really played.
class DeathMatchResultsManager : public DeathMatchTable {
 public:
  static void Describe(Type<DeathMatchResultsManager>& type);

  void Wake() override;

 private:
  void GameEnd(DeathMatchController::EndStatus status);
  void PlayerListFill() { FillRows(playerScoreInfos()); }
  void ResultUIManage();
  void RewardCheck();

  Ref<Object> resultPanel, giftPanel;
  // Says why a match ended early: nobody is left on the other side.
  Ref<Object> otherTeamLeft;
  Ref<Text> winLabel, loseLabel, drawLabel, redScoreText, blueScoreText;
  Ref<Rect> playerPanel, playerPanelWinPosition;
  Ref<DeathMatchResultScreenAnimations> DMResultAnimator;
  Color labelDefaultColor;
  bool isGameResulted = false;
};

}  // namespace Systems::DeathMatch
}  // namespace Korvan
