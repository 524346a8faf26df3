#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/singleplayer/agents/state_machine.h"
#include "game/singleplayer/agents/stats.h"

namespace Korvan {
class Animator;
class Camera;
class HealthBarScript;
class NavMeshAgent;
class Template;
}  // namespace Korvan

namespace Korvan::Drellmoor::AI {

// Whether the animator is driven by its parameters or told which state to play.
enum class AnimationType { TransitionBased, CodeBased };
KORVAN_ENUM(AnimationType, TransitionBased, CodeBased)
enum class AttackType { Melee, Range };
KORVAN_ENUM(AttackType, Melee, Range)
// Straight ahead, around obstacles, or from tile to tile.
enum class MovementType { STATIC, DYNAMIC, TILE_BASED };
KORVAN_ENUM(MovementType, STATIC, DYNAMIC, TILE_BASED)
enum class PathfindSource { None, Tavrin, Navmesh };
KORVAN_ENUM(PathfindSource, None, Tavrin, Navmesh)

namespace CharacterStates {
inline constexpr const char *STATE_IDLE = "IdleState", *STATE_FOLLOW = "FollowState",
                            *STATE_ATTACK = "AttackState", *STATE_PATROL = "PatrolState";
}  // namespace CharacterStates

// An agent's body: stats, health, attacks and animation, and the state machine through which a player
// controls it. Behaviour trees read and write its fields.
class Character : public Component {
 public:
  static void Describe(Type<Character>& type);

  virtual void StartAgent();
  void ReceiveDamage(float damage);
  void ResumeFromDamage() { IsStunned = false; }
  // For the end of the death animation.
  virtual void CharacterDead();

  void Attack();
  // Hits the first enemy in reach. An attack animation calls this, or AttackRange.
  void DealDamage();
  void AttackRange();
  void FinishAttack();

  void StartMoveNavMesh(const Ref<Object>& point);
  void StopMoveNavMesh();

  // These do nothing without `hasAnimations` and an animator, and never restart what is playing.
  void ShowMoving(bool moving);
  void ShowAttack(const std::string& trigger);
  void ShowDeath();

  void Start() override { StartAgent(); }

  bool is3D = true;
  bool isPlayerControlled = false;
  std::vector<std::string> enemyTags, allyTags;
  Faction faction;

  CharacterStat statHitPoints{"Hit Points", 100};
  CharacterStat statAttackDamage{"Attack Damage", 20};
  CharacterStat statAttackRange{"Attack Range", 3};
  CharacterStat statDamageAngle{"Damage Angle", 90};
  CharacterStat statMoveSpeed{"Movement Speed", 3};

  float currentHP = 100;
  float healthLowThreshold = 10;
  bool healthLow = false, isDead = false, IsStunned = false;
  Ref<HealthBarScript> healthBar;
  bool enableRagdoll = false, enableRagdollOnDeath = false;
  bool destroyOnDeath = false;
  float destoyOnDeathDelay = 10;

  AttackType attackType = AttackType::Melee;
  bool hasAttackAnimation = true;
  // Without an attack animation.
  float attacksPerSecond = 1;
  bool isAttacking = false;
  bool autoAttack = true;
  Shared<Template> attackProjectile;
  Ref<Object> spawnPosition;

  MovementType moveType = MovementType::STATIC;
  PathfindSource pathfindSource = PathfindSource::None;
  float rotationSpeed = 30;
  bool isMoving = false;
  Ref<Object> mainTarget, moveTarget, attackTarget;
  Vec3 movePoint{0};

  bool enableHeadLook = false;
  float headLookIntensity = 1;
  Ref<Object> headLookTarget;

  bool hasAnimations = false;
  AnimationType animationType = AnimationType::TransitionBased;
  std::string idleAnimationName = "idle", moveAnimationName = "walk", attackAnimationName = "attack",
              deadAnimationName = "dead";
  std::string moveTransitionParameter = "walk", attackTransitionParameter = "attack";

  bool clickToMove = false, clickToAttack = false;
  // A key's name.
  std::string keyAttack;
  Ref<Camera> cam;

  FSM fsm{"AI Controller FSM"};

 protected:
  void ProcessInput();
  // Unless it is in that state already.
  void Enter(FSMState* state);
  // Empty without `hasAnimations`.
  Ref<Animator> Animated() const { return hasAnimations ? animator : Ref<Animator>(); }

  FSMState *idleState = nullptr, *followState = nullptr, *attackState = nullptr, *patrolState = nullptr;
  Ref<Animator> animator;
  Ref<NavMeshAgent> navMeshAgent;
  // The body's width, in fact.
  float halfHeight = 0;

 private:
  void BuildStateMachine();
  void FollowClicks();
  void AttackByKey();
  Routine DealTimedDamage(float seconds);
  Ref<Object> EnemyInReach() const;

  Running timedAttack;
};

}  // namespace Korvan::Drellmoor::AI
