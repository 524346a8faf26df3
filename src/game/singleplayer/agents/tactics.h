#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/singleplayer/agents/ai_controller.h"

namespace Korvan::Drellmoor {

// One side in a game on tiles. In its turn a click selects one of its units, and that unit's move ends it.
class TacticsPlayer : public Component {
 public:
  using Unit = Ref<AI::TavrinAIController>;

  static void Describe(Type<TacticsPlayer>& type);

  bool IsAlly(const Unit& agent) const;
  // Destroyed ones do not count.
  bool HasUnits() const;
  void BeginTurn();
  void EndTurn();

  void Start() override;
  void Update() override;

 private:
  void CheckClicked();
  void onDestinationReached(const Unit& agent);
  void ClearSelectedUnit();

  std::string playerName;
  std::vector<Unit> units;
  Unit selectedUnit;
  bool turn = false;
};

// Passes the turn round the players, and notices when one has no units left.
class TurnManager : public Component {
 public:
  static void Describe(Type<TurnManager>& type);

  static void BeginTurn();
  // Queues the player again.
  static void EndTurn(const Ref<TacticsPlayer>& player);

  void Start() override;
  void Update() override;

  static inline Ref<TacticsPlayer> currentPlayer;

 private:
  static inline std::deque<Ref<TacticsPlayer>> playerTurnQueue;

  std::optional<std::vector<Ref<TacticsPlayer>>> players;
  bool gameRunning = false;
};

}  // namespace Korvan::Drellmoor
