/*
 * Gives behaviour trees their conditions and actions, each a single step on the agent passed in.
 * The leaves share data only through the agent's fields: detection picks `mainTarget`,
 * SetMoveTarget and SetAttackTarget copy it, and MoveTo and WithinAttackRange read the copies. A
 * tree therefore has to run them in that order. Success of an action means that it was started,
 * not that the agent has arrived or the blow has landed.
 */
#include "game/singleplayer/agents/default_behaviors.h"

#include "engine/animation/animator.h"
#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/manager.h"
#include "game/singleplayer/agents/steering.h"

namespace Korvan::Drellmoor::AI::DefaultBehaviors {
namespace {

using enum BehaviorStates;

BehaviorStates Holds(bool condition) { return condition ? SUCCESS : FAILURE; }

BehaviorStates Missing(std::string_view leaf, std::string_view what = "Main Target") {
  if (TavrinConfig::enableDebug) Log::Error("DefaultBehaviors.{}: {} is NULL", leaf, what);
  return FAILURE;
}

BehaviorStates TargetFirst(TavrinAIController& agent, bool found, const std::vector<Ref<Object>>& objects) {
  // A find with an empty list still succeeds, and the earlier main target stays.
  if (found && !objects.empty()) agent.mainTarget = objects.front();
  return Holds(found);
}

// A model below the agent may have an animator of its own.
void TellModel(TavrinAIController& agent, std::string_view parameter, bool value) {
  const Ref<Object> model = agent.Self().Child(0);
  if (const Ref<Animator> animator = model ? model->Get<Animator>() : nullptr)
    animator->SetBool(parameter, value);
}

}  // namespace

BehaviorStates EnemyDetected(TavrinAIController& agent) {
  return TargetFirst(agent, agent._enemyFound, agent._enemies);
}

BehaviorStates AllyDetected(TavrinAIController& agent) {
  return TargetFirst(agent, agent._allyFound, agent._allies);
}

BehaviorStates PlayerDetected(TavrinAIController& agent) {
  // When the player is not seen the earlier main target is kept, so a later leaf can still act on
  // it.
  if (agent._playerFound) agent.mainTarget = agent.player;
  return Holds(agent._playerFound);
}

BehaviorStates WithinAttackRange(TavrinAIController& agent) {
  if (!agent.attackTarget) {
    Log::Error("DefaultBehaviors.WithinAttackRange: No target within attack range: Attack Target is NULL");
    return FAILURE;
  }
  // The limit itself counts as within reach: at a range of 3, a target exactly 3 away succeeds.
  return Holds(glm::distance(agent.Self().Position(), agent.attackTarget->Position()) <=
               agent.statAttackRange.Value());
}

BehaviorStates IsPatrolling(TavrinAIController& agent) { return Holds(agent._isPatrolling); }
BehaviorStates IsDead(TavrinAIController& agent) { return Holds(agent.isDead); }

BehaviorStates SetMoveTarget(TavrinAIController& agent) {
  if (!agent.mainTarget) return Missing("SetMoveTarget");
  agent.moveTarget = agent.mainTarget;
  // The point is a snapshot and does not follow a moving target until this leaf runs again.
  agent.movePoint = agent.mainTarget->Position();
  return SUCCESS;
}

BehaviorStates SetAttackTarget(TavrinAIController& agent) {
  if (!agent.mainTarget) return Missing("SetAttackTarget");
  agent.attackTarget = agent.mainTarget;
  return SUCCESS;
}

BehaviorStates Idle(TavrinAIController& agent) {
  // The animation of a player's agent belongs to its state machine, which this would otherwise
  // override.
  if (!agent.isPlayerControlled) agent.ShowMoving(false);
  return SUCCESS;
}

BehaviorStates InitVariables(TavrinAIController& agent) {
  agent.isMoving = false;
  return SUCCESS;
}

BehaviorStates LookAt(TavrinAIController& agent) {
  // Every other way of moving does its own turning.
  if (agent.moveType != MovementType::STATIC || !agent.is3D || agent.pathfindSource != PathfindSource::None) {
    return SUCCESS;
  }
  if (!agent.mainTarget) return Missing("LookAt");
  agent.Self().LookAt(agent.mainTarget->Position());
  return SUCCESS;
}

BehaviorStates RotateTo(TavrinAIController& agent) {
  if (!agent.mainTarget) return Missing("RotateTo");
  Object& self = agent.Self();
  // Measured from the agent's right, a target straight ahead is at 90 degrees. One ahead and to
  // the left is at 135, above 90, and so turns it by the negative speed; one ahead and to the
  // right is at 45 and turns it by the positive.
  const float fromRight = Angle(agent.mainTarget->Position() - self.Position(), self.Right());
  Turn(self, fromRight > 90 && fromRight < 180 ? -agent.rotationSpeed : agent.rotationSpeed);
  return SUCCESS;
}

BehaviorStates MoveTo(TavrinAIController& agent) {
  if (!agent.moveTarget) return Missing("MoveTo", "Move Target");
  TellModel(agent, "playerfound", true);
  TellModel(agent, "attacking", false);
  agent.isMoving = true;
  agent.ShowMoving(true);
  // The navmesh and the path finder carry the movement on by themselves once started, while the
  // direct way has to be called again for further steps.
  switch (agent.pathfindSource) {
    case PathfindSource::Navmesh: agent.StartMoveNavMesh(agent.moveTarget); break;
    case PathfindSource::Tavrin: agent.StartFinding(); break;
    case PathfindSource::None: agent.MoveTo(agent.moveTarget->Position(), agent.statMoveSpeed.Value()); break;
  }
  return SUCCESS;
}

BehaviorStates Die(TavrinAIController& agent) {
  // Ends the tree's work, so that no later leaf acts for a dead agent.
  agent._stopBehaviorTree = true;
  agent.enableRagdollOnDeath ? agent.EnableRagdoll() : agent.ShowDeath();
  return SUCCESS;
}

BehaviorStates Attack(TavrinAIController& agent) {
  // With an animation no damage is dealt here, as the animation itself calls DealDamage or
  // AttackRange at the right moment. The other branches attack at once.
  if (agent.hasAttackAnimation) {
    agent.ShowAttack(agent.attackAnimationName);
  } else if (agent.attackType == AttackType::Range) {
    agent.AttackRange();
  } else {
    TellModel(agent, "attacking", true);
    agent.Attack();
  }
  return SUCCESS;
}

BehaviorStates Patrol(TavrinAIController& agent) {
  agent.Patrol();
  return SUCCESS;
}

}  // namespace Korvan::Drellmoor::AI::DefaultBehaviors
