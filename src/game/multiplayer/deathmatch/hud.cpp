/*
 * Shows the deathmatch HUD: countdown, match clock, scores, scoreboard and the respawn screen. The
 * controller's events switch the panels, while Update reads the times from the controller and
 * compares them with the room's clock. Cached seconds keep it from rewriting texts in each frame.
 * After the end event, stopTimerEndGame holds the final state against late ticks and start
 * messages.
 */
#include "game/multiplayer/deathmatch/hud.h"

#include <utility>

#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/multiplayer/deathmatch/team_damage.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/extensions/clock_text.h"
#include "game/shell/language/translate.h"

namespace Korvan {

using namespace DeathMatch;
using Match = DeathMatchController;

void DeathMatchUIManager::Describe(Type<DeathMatchUIManager>& type) {
  using Self = DeathMatchUIManager;
  type.Base<DeathMatchTable>();
  KORVAN_FIELD_LIST(type, canvasJoystic, canvasCustom, gameUI, gameStartCrash, waitingPlayers, countDownPanel,
                    countDownText, gameTimer, redTeamScoreText, blueTeamScoreText, scoreboardMainObj,
                    deathCanvas, deathCounterText, attackerPlayerName, attackerProfile, attackerProfileImage,
                    redIsOurs, blueIsOurs, redTeamColor, blueTeamColor, onCount, onGo, onEnd)
  type.Operation("OpenScoreBoard", &Self::OpenScoreBoard)
      .Operation("CloseScoreBoard", &Self::CloseScoreBoard);
}

void DeathMatchUIManager::Wake() {
  using Self = DeathMatchUIManager;
  Match::GameReadyStart.Add(this, &Self::ReadyToStart);
  Match::GameStart.Add(this, &Self::GameStart);
  Match::EndGameEvent.Add(this, &Self::GameEnd);
  Match::OnRoomUpdate.Add(this, &Self::OnScoreChanged);
  Match::OnPlayerDie.Add(this, &Self::PlayerDie);
  // The team may come after the times.
  DeathMatchIntegration::FeedIntegrationDataEvent.Add(this, &Self::ShowSides);
}

void DeathMatchUIManager::Update() {
  const auto match = Match::Instance();
  const double clock = Rooms::Clock();
  if (countDownPanel->ActiveSelf() && Rooms::InRoom()) {
    // The cast drops the fraction: 4.6 seconds left show as 4, and the start signal appears as
    // soon as less than one second remains.
    const int left = static_cast<int>(match->startGameTimerValue - static_cast<float>(clock));
    // Text and event follow only a change of the whole second, so onCount is not raised in each
    // frame.
    if (std::exchange(countDownCache, left) != left) {
      countDownText->SetText(left == 0 ? Tr("GO") : ToText(left));
      (left == 0 ? onGo : onCount)();
    }
  }
  if (match->isGamePlaying() && !match->isEndGame && !stopTimerEndGame) {
    const int left = static_cast<int>(match->endGameTimerValue - clock);
    // The early return also limits the open scoreboard to one refresh a second.
    if (std::exchange(gameTimerCache, left) == left) return;
    gameTimer->SetText(MinutesAndSeconds(left));
    if (scoreboardMainObj->ActiveSelf()) FillRows(playerScoreInfos());
  }
}

void DeathMatchUIManager::ReadyToStart() {
  // Times that arrive after the end must not bring the play screen back.
  if (!stopTimerEndGame) ShowPlay(true);
}

void DeathMatchUIManager::ShowSides() {
  const DeathMatchPlayerInfo* own = Match::Instance()->playerDatas.Find(Rooms::LocalActor());
  // The own record is missing until the controller has stored it; that raises the event again, and
  // the sides are set then.
  if (!own) return;
  redIsOurs->SetActive(own->teamId == kRed);
  blueIsOurs->SetActive(own->teamId == kBlue);
  // The killer is shown in the colour of the side opposite to the player's own.
  attackerProfile->SetColor(own->teamId == kRed ? blueTeamColor : redTeamColor);
}

void DeathMatchUIManager::GameEnd(Match::EndStatus status) {
  if (status == Match::EndStatus::NotStarted) gameStartCrash->SetActive(true);
  gameTimer->SetText(MinutesAndSeconds(0));
  // Stops Update from overwriting the zero just written to the clock.
  stopTimerEndGame = true;
  ShowPlay(false);
  CloseScoreBoard();
  onEnd();
}

void DeathMatchUIManager::ShowPlay(bool shown) {
  // Hidden in both cases, as the waiting is over whether the match begins or ends.
  waitingPlayers->SetActive(false);
  for (const auto& part : {gameUI, countDownPanel, canvasJoystic, canvasCustom}) part->SetActive(shown);
}

void DeathMatchUIManager::OnScoreChanged() {
  redTeamScoreText->SetText(ToText(Match::TeamScore(kRed)));
  blueTeamScoreText->SetText(ToText(Match::TeamScore(kBlue)));
}

void DeathMatchUIManager::OpenScoreBoard() {
  FillRows(playerScoreInfos());
  scoreboardMainObj->SetActive(true);
}

void DeathMatchUIManager::CloseScoreBoard() {
  FillRows({});
  scoreboardMainObj->SetActive(false);
}

void DeathMatchUIManager::PlayerDie(int /*myId*/, int attackerId) {
  const DeathMatchPlayerInfo* killer = Match::Instance()->playerDatas.Find(attackerId);
  // An attacker without a record, such as one who has left, gets no profile; the respawn countdown
  // runs all the same.
  attackerProfile->Self().SetActive(killer != nullptr);
  if (killer) {
    attackerPlayerName->SetText(Text::Escape(killer->username));
    attackerProfileImage->SetSprite(ResourceHandler::Get<Sprite>(RT::IconSpr, killer->profileIcon));
  }
  Run(CountToRespawn());
}

Routine DeathMatchUIManager::CountToRespawn() {
  deathCanvas->SetActive(true);
  // Counts down to 1 and not to 0: a value of 3 would show 3, 2 and 1 for a second each before the
  // screen closes.
  for (int left = kRespawnSeconds; left > 0; --left) {
    deathCounterText->SetText(ToText(left));
    co_await Seconds(1);
  }
  deathCanvas->SetActive(false);
}

}  // namespace Korvan
