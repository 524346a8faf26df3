/*
 * Shows how the match ended and pays the winner. The end event reaches GameEnd, which fills the
 * players' rows and lets ResultUIManage work out the outcome from both teams' scores and sizes. A
 * win passes through RewardCheck, which may pay and tell the animator to bring in the gift panel.
 * The animator's label and isWin are set before the result panel is shown.
 */
#include "game/multiplayer/deathmatch/results.h"

#include <utility>

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"

namespace Korvan::Systems::DeathMatch {
namespace {

using namespace Korvan::DeathMatch;
using Match = DeathMatchController;

constexpr int kRewardCash = 60, kRewardXp = 800;
// A win by an early walk-out pays nothing.
constexpr double kSecondsForReward = 60;
constexpr float kGiftX = -544.5f, kPlayersBesideGiftX = 328.5f;

void GiveRerward() {
  Database::Cash += kRewardCash;
  Database::Save(true);
  ClaimWinExperience(kRewardXp);
}

}  // namespace

Outcome OutcomeFor(int team, Standing red, Standing blue) {
  if (red.score == blue.score) return Outcome::Draw;
  // With red at 3 and blue at 5, blue wins while it has players; if blue is empty and red is not,
  // red wins. When both are empty red cannot win, so blue does. A player without a team gets Lose
  // from this, unless the scores are equal.
  const bool redWins = red.players > 0 && (red.score > blue.score || blue.players == 0);
  return team == (redWins ? kRed : kBlue) ? Outcome::Win : Outcome::Lose;
}

void DeathMatchResultScreenAnimations::Describe(Type<DeathMatchResultScreenAnimations>& type) {
  using Self = DeathMatchResultScreenAnimations;
  type.Base<EndScreenAnimation>();
  KORVAN_FIELD_LIST(type, mainMenuImage, mainMenuText)
}

Routine DeathMatchResultScreenAnimations::PlayAnimation() {
  co_await Announce(winloseLabel, /*underlineSeconds=*/1);
  // Run does not wait, so the gift slides in together with the players' panel. Only the latter is
  // awaited, which holds the main menu button back until that panel is in place.
  if (isWin) Run(SlideTo(leftPanel, kGiftX));
  co_await SlideTo(rightPanel, isWin ? kPlayersBesideGiftX : 0);
  mainMenuImage->Self().SetActive(true);
  Run(FadeTo(mainMenuImage, 1));
  Run(FadeTo(mainMenuText, 1));
  isWin = false;
}

void DeathMatchResultsManager::Describe(Type<DeathMatchResultsManager>& type) {
  using Self = DeathMatchResultsManager;
  type.Base<DeathMatchTable>();
  KORVAN_FIELD_LIST(type, resultPanel, winLabel, loseLabel, drawLabel, redScoreText, blueScoreText, giftPanel,
                    playerPanel, playerPanelWinPosition, DMResultAnimator, labelDefaultColor, otherTeamLeft)
}

void DeathMatchResultsManager::Wake() { Match::EndGameEvent.Add(this, &DeathMatchResultsManager::GameEnd); }

void DeathMatchResultsManager::GameEnd(Match::EndStatus status) {
  // Tested before the flag below is set, so an end without a start does not use up the one showing
  // of the results.
  if (status == Match::EndStatus::NotStarted) {
    return Log::Error("[DMH] Maç başlayamadan bittidiği için Sonuç Ekranı gelmedi");
  }
  if (std::exchange(isGameResulted, true)) return;
  PlayerListFill();
  ResultUIManage();
}

void DeathMatchResultsManager::ResultUIManage() {
  const auto match = Match::Instance();
  const Standing red{Match::TeamScore(kRed), match->TeamSize(kRed)};
  const Standing blue{Match::TeamScore(kBlue), match->TeamSize(kBlue)};
  redScoreText->SetText(ToText(red.score));
  blueScoreText->SetText(ToText(blue.score));

  const int own = match->myplayerInfo().teamId;
  const Outcome outcome = OutcomeFor(own, red, blue);
  // Looks at the side opposite the player's own, and stays hidden for a player without a team. It
  // does not depend on the outcome: a draw on equal scores can show it too.
  otherTeamLeft->SetActive(own != kNoTeam && (own == kRed ? blue : red).players == 0);
  const Ref<Text> chosen = outcome == Outcome::Win    ? winLabel
                           : outcome == Outcome::Lose ? loseLabel
                                                      : drawLabel;
  for (const Ref<Text>& label : {winLabel, loseLabel, drawLabel}) {
    label->SetColor(labelDefaultColor);
    label->Self().SetActive(label == chosen);
  }
  // Hidden for every outcome first; RewardCheck shows it again only when the win is paid.
  giftPanel->SetActive(false);
  if (outcome == Outcome::Win) RewardCheck();
  DMResultAnimator->winloseLabel = chosen;
  resultPanel->SetActive(true);
}

// Called for a win only, and at most once, as GameEnd lets a single result through. The limit
// itself is not enough: 60 seconds played pay nothing, anything above does.
void DeathMatchResultsManager::RewardCheck() {
  const auto match = Match::Instance();
  // Without a start time there has been no play, however old the room is.
  const double played = match->isGameStart ? Rooms::Clock() - match->startGameTimerValue : 0;
  Log::Error("[RESULT MANAGER] gameTime : {0}", played);
  if (played <= kSecondsForReward) return;
  DMResultAnimator->isWin = true;
  giftPanel->SetActive(true);
  // Takes over the anchors of the win layout, which leaves room for the gift panel beside the
  // players.
  playerPanel->SetAnchors(playerPanelWinPosition->AnchorMin(), playerPanelWinPosition->AnchorMax());
  GiveRerward();
}

}  // namespace Korvan::Systems::DeathMatch
