#pragma once

#include <optional>
#include <vector>

#include "game/singleplayer/agents/behavior_tree.h"
#include "game/singleplayer/agents/character.h"
#include "game/singleplayer/agents/path.h"
#include "game/singleplayer/agents/scanner.h"
#include "game/singleplayer/agents/steering.h"
#include "game/singleplayer/agents/tile.h"

namespace Korvan::Drellmoor {
class TacticsPlayer;
}

namespace Korvan::Drellmoor::AI {

// A link in a chain that an agent patrols.
class Waypoint : public Component {
 public:
  static void Describe(Type<Waypoint>& type);
  // Anywhere across the passage.
  Vec3 GetPosition() const;

  Ref<Waypoint> nextWaypoint;
  float width = 0;
};

enum class PatrolType { PatrolPoints, Waypoints };
KORVAN_ENUM(PatrolType, PatrolPoints, Waypoints)

// An agent that senses, follows paths, patrols and walks on tiles. A behaviour tree, or a player, decides
// which. See docs/agents.md.
class TavrinAIController : public Character, public ContactListener {
 public:
  static void Describe(Type<TavrinAIController>& type);

  void StartAgent() override;
  void CharacterDead() override;
  void DisableBehaviourTree();
  void EnableRagdoll() { SetRagdoll(true); }
  void DisableRagdoll() { SetRagdoll(false); }

  // Keeps a path over the grid to `moveTarget` and walks it, for as long as `isMoving`.
  void StartFinding();
  void StopFinding();
  void OnPathFound(std::vector<Vec3> waypoints);
  // A frame's movement without a path. In 3D it is MoveForward, whatever the target.
  void MoveTo(Vec3 target, float movementSpeed);
  void MoveForward();
  // The same without steering: straight ahead in 3D, to the target in 2D.
  void SimpleMove(Vec3 target, float movementSpeed);
  // Sets the targets to the next place of the round.
  void Patrol();

  void MoveToTile(const Ref<Tile>& tile);
  void RemoveSelectableTiles();

  void LateUpdate() override;
  void OnDisable() override { StopFinding(); }

  // 0 until the manager has answered.
  int _agentID = 0;
  Shared<BehaviorTree> _behaviorTree;
  // Stops the default tree only.
  bool _stopBehaviorTree = false;

  SensorType _sensorType = SensorType::Sphere;
  // Also how far it follows a target over the grid.
  float _detectionRadius = 10;
  float _detectionHeight = 2;
  float _lineOfSight = 180;
  // By the last scan. The lists and the player stay as they were when it found none.
  bool _enemyFound = false, _allyFound = false, _playerFound = false;
  std::vector<Ref<Object>> _enemies, _allies;
  Ref<Object> player;

  float _obstacleAvoidanceDistance = 3;
  float _obstacleAvoidanceAreaOfEffect = 0.5f;

  bool _isPatrolling = false;
  PatrolType _patrolType = PatrolType::PatrolPoints;
  // Triggers tagged "Patrol Point", or in 2D "PatrolPoint".
  std::vector<Ref<Object>> _patrolPoints;
  bool _patrolInOrder = true;
  int _patrolCount = 0;
  Ref<Waypoint> _waypoint;

  float _minPathUpdateTime = 0.2f;
  float _pathUpdateMoveThreshold = 0.5f;
  float _turnSpeed = 0, _turnDist = 0, _stoppingDist = 0;

  Ref<TacticsPlayer> _tacticsPlayer;
  bool isSelected = false;
  int movePoints = 5;
  float jumpHeight = 2;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;
  void onObjectFound(const DetectionResults& results);
  void onDestinationReached(const Ref<TavrinAIController>& agent);
  void onRegistrationComplete(int id);
  void onPlayerHealthLow();
  void JoinManager();
  void SetRagdoll(bool limp);
  void LookWithHead();

  void RequestPath();
  Routine UpdatePath();
  Routine FollowAStarPath(AI::Path path);
  void NormalPatrol();
  void WaypointPatrol();

  void StepOnTiles();
  void CheckMouse();
  void onBFSPathFound(std::vector<Ref<Tile>> path);
  void FollowSimplePath();

  std::unique_ptr<BehaviorNode> rootNode;
  std::optional<ObstacleAvoidance> _obstacleAvoidance;
  std::optional<ObjectScanner> _objectScanner;
  std::vector<Ref<Rigidbody>> ragdoll;
  bool _pointReached = false;
  // Where the target stood at the last request.
  std::optional<Vec3> pathEnd;
  Running _updatePathCoroutine, _followASTARCoroutine;

  Ref<Tile> collidedObject;
  // The next step is last.
  std::vector<Ref<Tile>> _tilePath;
  bool _followingPath = false;
};

}  // namespace Korvan::Drellmoor::AI
