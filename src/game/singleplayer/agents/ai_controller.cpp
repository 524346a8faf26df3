/*
 * Runs an agent's life apart from its movement: set-up, registration with the manager, the sensing
 * and deciding of each frame, ragdoll state and arrival. StartAgent creates the scanner that
 * LateUpdate uses, so it has to run first. LateUpdate then scans and evaluates the tree for an
 * agent without a player, while a player's agent handles input or tiles instead. Arrival comes
 * back through onDestinationReached, which ends the movement's animation and the tile selection.
 */
#include "game/singleplayer/agents/ai_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"
#include "game/singleplayer/agents/health_bar.h"
#include "game/singleplayer/agents/manager.h"

namespace Korvan::Drellmoor::AI {

void TavrinAIController::Describe(Type<TavrinAIController>& type) {
  using Self = TavrinAIController;
  type.Base<Character>().Operation("DisableBehaviourTree", &Self::DisableBehaviourTree);
  type.Operation("EnableRagdoll", &Self::EnableRagdoll).Operation("DisableRagdoll", &Self::DisableRagdoll);
  KORVAN_FIELD_LIST(type, _agentID, _behaviorTree, _stopBehaviorTree, _sensorType, _detectionRadius,
                    _detectionHeight, _lineOfSight, _enemyFound, _obstacleAvoidanceDistance,
                    _obstacleAvoidanceAreaOfEffect)
  KORVAN_FIELD_LIST(type, _isPatrolling, _patrolType, _patrolPoints, _patrolInOrder, _patrolCount, _waypoint)
  KORVAN_FIELD_LIST(type, _minPathUpdateTime, _pathUpdateMoveThreshold, _turnSpeed, _turnDist, _stoppingDist,
                    isSelected, movePoints, jumpHeight)
}

void TavrinAIController::StartAgent() {
  Character::StartAgent();
  _obstacleAvoidance.emplace();
  _objectScanner.emplace(Self());
  ragdoll = Self().GetAllInChildren<Rigidbody>();
  // Needs the bodies gathered just above, since SetRagdoll hands that list to the physics.
  if (is3D && enableRagdoll) EnableRagdoll();
  if (healthBar) healthBar->SetAgentName(Self().name);
  // rootNode stays null for a player's agent, without an assigned tree, and when the tree cannot
  // be built. An agent without a player then still scans, but evaluates nothing here.
  if (!isPlayerControlled && _behaviorTree) rootNode = _behaviorTree->CreateBehaviorTree();
  JoinManager();
}

void TavrinAIController::JoinManager() {
  TavrinAIManager& manager = TavrinAIManager::getInstance();
  if (!manager.Self().IsActive()) {
    Log::Error("Tavrin AI Controller: You need to attach a Tavrin AI Manager Component to an empty object.");
  }
  manager.OnDestinationReached.Add(this, &TavrinAIController::onDestinationReached);
  manager.OnPlayerHealthLow.Add(this, &TavrinAIController::onPlayerHealthLow);
  manager.RegisterAgent(this, [this](int id) { onRegistrationComplete(id); });
}

void TavrinAIController::onRegistrationComplete(int id) {
  _agentID = id;
  if (TavrinConfig::enableDebug) Log::Info("Agent {} successfully registered with Tavrin.", id);
}

void TavrinAIController::onPlayerHealthLow() {
  if (TavrinConfig::enableDebug) Log::Info("The players health is low");
}

void TavrinAIController::CharacterDead() {
  Log::Info("Character Dead");
  TavrinAIManager& manager = TavrinAIManager::getInstance();
  // The subscriptions were made with a plain `this`, so they go before the base class may destroy
  // the object.
  manager.OnDestinationReached.Remove(this);
  manager.OnPlayerHealthLow.Remove(this);
  manager.CharacterDead(Self());
  Character::CharacterDead();
}

void TavrinAIController::DisableBehaviourTree() {
  // Keeps a destination that is already set from moving the agent further. Clearing the flag later
  // does not bring the speed back.
  if (navMeshAgent) navMeshAgent->speed = 0;
  _stopBehaviorTree = true;
}

void TavrinAIController::SetRagdoll(bool limp) {
  // The animator would go on posing the parts that physics is to move.
  if (Animated()) animator->SetEnabled(!limp);
  Physics::SetRagdoll(ragdoll, limp);
  // The agent's own object stays where it is, and in nobody's way, while its parts fall.
  if (const Ref<Collider> collider = Get<Collider>()) collider->SetEnabled(!limp);
  // Off in both directions: a body whose collider is disabled would otherwise sink through the
  // floor.
  if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->useGravity = false;
}

void TavrinAIController::LateUpdate() {
  LookWithHead();
  if (!isPlayerControlled) {
    // The scan comes before the tree, so the tree decides on what is in sight in this frame.
    onObjectFound(_objectScanner->ScanForObjects(
        {_sensorType, enemyTags, allyTags, _detectionRadius, _detectionHeight, _lineOfSight, is3D}));
    if (rootNode) rootNode->Evaluate(*this);
  } else if (moveType != MovementType::TILE_BASED) {
    ProcessInput();
  } else if (isSelected) {
    StepOnTiles();
  }
}

void TavrinAIController::LookWithHead() {
  if (!enableHeadLook || !animator) return;
  if (headLookTarget) animator->SetLookAtPosition(headLookTarget->Position());
  // Without a target the weight drops to 0, so the head does not stay turned to the last place.
  animator->SetLookAtWeight(headLookTarget ? headLookIntensity : 0);
}

void TavrinAIController::onObjectFound(const DetectionResults& results) {
  // The flags are new with every scan while the lists may be old, so test the flag before using
  // its list.
  _enemyFound = !results.enemies.empty();
  _allyFound = !results.allies.empty();
  _playerFound = !results.player.empty();
  if (_enemyFound) _enemies = results.enemies;
  if (_allyFound) _allies = results.allies;
  if (_playerFound) {
    player = results.player.front();
    TavrinAIManager::getInstance().PlayerDetected(Self(), *player);
  }
  // While patrolling, the agent keeps its attackTarget even with no enemy in sight.
  if (!_isPatrolling && !_enemyFound) attackTarget = nullptr;
}

void TavrinAIController::onDestinationReached(const Ref<TavrinAIController>& agent) {
  // The event names the agent that arrived, and only that one may react.
  if (agent.Get() != this) return;
  if (isPlayerControlled) {
    fsm.ChangeToState(*idleState);
  } else {
    ShowMoving(false);
  }
  if (moveType == MovementType::TILE_BASED) RemoveSelectableTiles();
  if (TavrinConfig::enableDebug) Log::Info("{}: Destination reached", _agentID);
}

void TavrinAIController::OnTriggerEnter(Collider& other) {
  const Object& place = other.Self();
  // Only the point being walked to counts, not others crossed on the way. It is matched by name,
  // so points that share a name are interchangeable. The next Patrol call consumes the flag.
  if (_isPatrolling && moveTarget && place.name == moveTarget->name &&
      place.tag == (is3D ? "Patrol Point" : "PatrolPoint")) {
    _pointReached = true;
    if (TavrinConfig::enableDebug) Log::Info("Patrol Point reached");
  }
  if (isPlayerControlled && place.name == "movePoint")
    TavrinAIManager::getInstance().DestinationReached(this);
}

}  // namespace Korvan::Drellmoor::AI
