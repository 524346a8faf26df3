/*
 * Gives agents their common body: health, attacks, nav mesh movement and the animations for them.
 * StartAgent fetches the components and fills the health before it builds the state machine. A
 * blow runs from Attack to DealDamage, which picks a victim with EnemyInReach and passes the
 * damage to Hurt. ReceiveDamage only records the result in currentHP and isDead; what follows a
 * death is left to a separate call of CharacterDead. The Show methods choose between animator
 * parameters and direct playback by animationType.
 */
#include "game/singleplayer/agents/character.h"

#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/singleplayer/agents/health_bar.h"
#include "game/singleplayer/agents/manager.h"
#include "game/singleplayer/agents/projectile.h"
#include "game/singleplayer/agents/scanner.h"
#include "services/rooms/network_view.h"

namespace Korvan::Drellmoor::AI {
namespace {

// Can be called every frame, as a clip that is already playing is left to run on. This compares a
// clip's name with a state's, so the two must be the same.
void PlayOnce(Animator& animator, std::string_view state) {
  if (animator.CurrentClipName() != state) animator.Play(state);
}

// Another player's character takes its damage at its owner's.
void Hurt(Object& victim, float damage) {
  // The collider that was hit may belong to a child, while the view is looked for on the root.
  const Ref<NetworkView> view = victim.Root()->Get<NetworkView>();
  if (view && !view->IsMine()) {
    view->Call("TransferPlayerDamage", Rooms::To::Actor(view->ControllerActor()), damage);
  } else {
    victim.Send("ReceiveDamage", damage);
  }
}

}  // namespace

void Character::Describe(Type<Character>& type) {
  using Self = Character;
  KORVAN_FIELD_LIST(type, is3D, isPlayerControlled, enemyTags, allyTags, faction, statHitPoints,
                    statAttackDamage, statAttackRange, statDamageAngle, statMoveSpeed)
  KORVAN_FIELD_LIST(type, currentHP, isDead, healthLowThreshold, healthBar, enableRagdoll,
                    enableRagdollOnDeath, destroyOnDeath, destoyOnDeathDelay)
  KORVAN_FIELD_LIST(type, attackType, hasAttackAnimation, attacksPerSecond, autoAttack, attackProjectile,
                    spawnPosition)
  KORVAN_FIELD_LIST(type, moveType, pathfindSource, rotationSpeed, isMoving, mainTarget, moveTarget,
                    attackTarget, movePoint, enableHeadLook, headLookIntensity, headLookTarget)
  KORVAN_FIELD_LIST(type, hasAnimations, animationType, idleAnimationName, moveAnimationName,
                    attackAnimationName, deadAnimationName, moveTransitionParameter,
                    attackTransitionParameter)
  KORVAN_FIELD_LIST(type, clickToMove, clickToAttack, keyAttack, cam)
  type.Operation("ReceiveDamage", &Self::ReceiveDamage)
      .Operation("ResumeFromDamage", &Self::ResumeFromDamage)
      .Operation("CharacterDead", &Self::CharacterDead)
      .Operation("DealDamage", &Self::DealDamage)
      .Operation("AttackRange", &Self::AttackRange)
      .Operation("FinishAttack", &Self::FinishAttack);
}

void Character::StartAgent() {
  animator = Get<Animator>();
  navMeshAgent = Get<NavMeshAgent>();
  currentHP = statHitPoints.Value();
  if (healthBar) healthBar->SetMaxHealth(currentHP);
  const Ref<Collider> body = Get<Collider>();
  // Holds the full width along x, not half a height: a collider from -0.5 to 0.5 gives 1. Without
  // a collider, twice the x scale stands in.
  halfHeight = body ? body->Extent().max.x - body->Extent().min.x : 2 * Self().LocalScale().x;
  BuildStateMachine();
}

void Character::ReceiveDamage(float damage) {
  IsStunned = true;
  // Stopping at 0 makes the exact comparison below valid: 30 health less 50 damage gives 0, not
  // -20.
  currentHP = std::max(currentHP - damage, 0.f);
  if (currentHP == 0) {
    isDead = true;
  } else {
    // Not updated by the final blow, so healthLow keeps its earlier value on a dead character.
    healthLow = currentHP < healthLowThreshold;
  }
  if (healthBar) healthBar->SetHealth(currentHP);
  if (TavrinConfig::enableDebug) Log::Info("Hit with: {} damage. New Health: {}", damage, currentHP);
}

void Character::CharacterDead() {
  if (destroyOnDeath) Destroy(Self(), destoyOnDeathDelay);
}

void Character::Attack() {
  // With an attack animation the damage falls at the moment of this call; without one it follows
  // after a wait.
  if (hasAttackAnimation) return DealDamage();
  // The routine, not the flag: it also ends when the object is switched off.
  if (timedAttack || attacksPerSecond <= 0) return;
  isAttacking = true;
  // The wait comes before the blow: 2 attacks per second give 0.5 s. The check above also keeps a
  // rate of 0 out of the division.
  timedAttack = Run(DealTimedDamage(1 / attacksPerSecond));
}

Routine Character::DealTimedDamage(float seconds) {
  co_await RealSeconds(seconds);
  DealDamage();
}

Ref<Object> Character::EnemyInReach() const {
  if (enemyTags.empty()) return {};
  const Vec3 position = Self().Position();
  const float reach = statAttackRange.Value();
  std::vector<Ref<Collider>> near;
  is3D ? Physics::OverlapSphere(position, reach, near)
       : Physics2D::OverlapCircle(Vec2(position), reach, near);
  for (const Ref<Collider>& collider : near) {
    Object& other = collider->Self();
    // The overlap finds colliders that merely touch the range, so the distance to the object's
    // position is tested as well. A large enemy whose edge is in reach but whose position is not
    // does not count.
    if (!HasTagIn(other, enemyTags) || glm::distance(other.Position(), position) > reach) continue;
    // Returns the first match, which need not be the nearest. The damage angle applies in 3D only.
    if (&other != &Self() && (!is3D || IsInCone(Self(), other, statDamageAngle.Value()))) return other;
  }
  return {};
}

void Character::DealDamage() {
  if (const Ref<Object> enemy = EnemyInReach()) Hurt(*enemy, statAttackDamage.Value());
  // Cleared even if nobody was in reach, so a miss ends the attack too.
  isAttacking = false;
}

void Character::AttackRange() {
  SimpleAIController::Launch(attackProjectile, spawnPosition, attackTarget, Self());
}

void Character::StartMoveNavMesh(const Ref<Object>& point) {
  if (currentHP <= 0) {
    StopMoveNavMesh();
    return Log::Info("Stopping...");
  }
  if (!point || !navMeshAgent) return;
  movePoint = point->Position();
  // Undoes an earlier StopMoveNavMesh, after which the new destination alone would not set the
  // agent moving.
  navMeshAgent->isStopped = false;
  navMeshAgent->SetDestination(movePoint);
  if (animationType == AnimationType::CodeBased) ShowMoving(true);
}

void Character::StopMoveNavMesh() {
  if (navMeshAgent) navMeshAgent->isStopped = true;
  ShowMoving(false);
}

void Character::ShowMoving(bool moving) {
  if (!Animated()) return;
  // Here the animator's own transitions choose the clip; otherwise the clip is played by name.
  if (animationType == AnimationType::TransitionBased)
    return animator->SetBool(moveTransitionParameter, moving);
  PlayOnce(*animator, moving ? moveAnimationName : idleAnimationName);
}

void Character::ShowAttack(const std::string& trigger) {
  // A trigger restarts its state, which would then never get as far as the blow.
  if (!Animated() || animator->CurrentClipName() == attackAnimationName) return;
  if (animationType == AnimationType::TransitionBased) return animator->SetTrigger(trigger);
  animator->Play(attackAnimationName);
}

void Character::ShowDeath() {
  if (!Animated()) return;
  // deadAnimationName has two uses: the name of a bool parameter here, the name of a state below.
  if (animationType == AnimationType::TransitionBased) return animator->SetBool(deadAnimationName, true);
  PlayOnce(*animator, deadAnimationName);
}

}  // namespace Korvan::Drellmoor::AI
