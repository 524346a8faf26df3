#pragma once

#include <array>

#include "game/singleplayer/agents/behavior_tree.h"

// The leaves of behaviour trees. None is ever running, and one that lacks its target fails.
namespace Korvan::Drellmoor::AI::DefaultBehaviors {

using Leaf = BehaviorStates(TavrinAIController& agent);

Leaf EnemyDetected, AllyDetected, PlayerDetected, WithinAttackRange, IsPatrolling, IsDead, SetMoveTarget,
    SetAttackTarget, Idle, InitVariables, LookAt, RotateTo, MoveTo, Die, Attack, Patrol;

// Authored trees name a leaf by its place here.
inline constexpr std::array lstFunctions{EnemyDetected, AllyDetected,  PlayerDetected, WithinAttackRange,
                                         IsPatrolling,  IsDead,        SetMoveTarget,  SetAttackTarget,
                                         Idle,          InitVariables, LookAt,         RotateTo,
                                         MoveTo,        Die,           Attack,         Patrol};

}  // namespace Korvan::Drellmoor::AI::DefaultBehaviors
