/*
 * Plays a game of alternating sides, where a click picks a unit and that unit's arrival passes the
 * turn on. TurnManager copies its players into a queue and takes the front one as current; when
 * that player ends its turn it goes to the back and the next begins. Queue and current player are
 * static, so a player can end its turn without holding a manager. The manager's Update, apart from
 * this, watches for a side without units.
 */
#include "game/singleplayer/agents/tactics.h"

#include <algorithm>

#include "game/singleplayer/agents/controls.h"
#include "game/singleplayer/agents/manager.h"

namespace Korvan::Drellmoor {

void TacticsPlayer::Describe(Type<TacticsPlayer>& type) {
  using Self = TacticsPlayer;
  KORVAN_FIELD_LIST(type, playerName, units, selectedUnit, turn)
  type.Operation("EndTurn", &Self::EndTurn);
}

void TacticsPlayer::Start() {
  // The event also brings in agents of other sides, so the handler checks IsAlly before it ends
  // the turn.
  AI::TavrinAIManager::getInstance().OnDestinationReached.Add(this, &TacticsPlayer::onDestinationReached);
  for (const Unit& unit : units) {
    if (unit) unit->_tacticsPlayer = this;
  }
}

void TacticsPlayer::Update() {
  if (turn) CheckClicked();
}

bool TacticsPlayer::IsAlly(const Unit& agent) const { return agent && std::ranges::count(units, agent) > 0; }

bool TacticsPlayer::HasUnits() const { return std::ranges::any_of(units, &Unit::Get); }

void TacticsPlayer::CheckClicked() {
  const auto hit = AI::Controls::Pick(AI::Controls::Moment::Released);
  const Unit clicked = hit ? hit->collider->Get<AI::TavrinAIController>() : nullptr;
  // IsAlly is false for null, so a click on nothing, or on something without a controller, returns
  // before isDead is read.
  if (!IsAlly(clicked) || clicked->isDead) return;
  Log::Info("Clicked agent {}", clicked->_agentID);
  // Comes before the new flags are set: if the selected unit is clicked again, the reverse order
  // would wipe them.
  ClearSelectedUnit();
  AI::PathFinding::ComputeAdjacencyList(clicked->jumpHeight);
  selectedUnit = clicked;
  clicked->isSelected = clicked->isPlayerControlled = true;
}

void TacticsPlayer::onDestinationReached(const Unit& agent) {
  if (IsAlly(agent)) EndTurn();
}

void TacticsPlayer::ClearSelectedUnit() {
  if (!selectedUnit) return;
  selectedUnit->isSelected = selectedUnit->isPlayerControlled = false;
  selectedUnit->RemoveSelectableTiles();
}

void TacticsPlayer::BeginTurn() {
  Log::Info("Begiining {} turn", playerName);
  turn = true;
}

void TacticsPlayer::EndTurn() {
  ClearSelectedUnit();
  turn = false;
  TurnManager::EndTurn(this);
}

void TurnManager::Describe(Type<TurnManager>& type) {
  type.Field("players", &TurnManager::players).Field("gameRunning", &TurnManager::gameRunning);
}

void TurnManager::Start() {
  if (!players) return Log::Info("No players.");
  // Replaces whatever the static queue still held from an earlier manager.
  playerTurnQueue.assign(players->begin(), players->end());
  gameRunning = true;
  BeginTurn();
}

void TurnManager::BeginTurn() {
  // Empty references are dropped first, so the front one can be called unchecked.
  std::erase(playerTurnQueue, nullptr);
  if (playerTurnQueue.empty()) return Log::Info("No players in queue");
  currentPlayer = playerTurnQueue.front();
  playerTurnQueue.pop_front();
  currentPlayer->BeginTurn();
}

void TurnManager::EndTurn(const Ref<TacticsPlayer>& player) {
  // With A, B and C, A's turn leaves B, C; ending it gives B, C, A and B begins. Queuing before
  // BeginTurn lets a lone player follow itself.
  playerTurnQueue.push_back(player);
  BeginTurn();
}

void TurnManager::Update() {
  const auto beaten = [](const Ref<TacticsPlayer>& player) { return !player || !player->HasUnits(); };
  // One beaten side is enough. Clearing gameRunning keeps the message from repeating each frame.
  if (!gameRunning || !players || std::ranges::none_of(*players, beaten)) return;
  gameRunning = false;
  Log::Info("Game Over.");
}

}  // namespace Korvan::Drellmoor
