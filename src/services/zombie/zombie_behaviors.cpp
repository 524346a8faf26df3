/*
 * Drives a zombie's body by a state with a countdown: Update picks Attack, Chase or Roam by the
 * current state and the system's target, and Enter sets the state, its time and the pending blow
 * together. An attack begins only from a chase and runs its full time even if the target is lost,
 * unless thinking stops. ZombieVoice works apart from this and follows the animator's clip.
 */
#include "services/zombie/zombie_behaviors.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"

namespace Korvan {
namespace {

// When the arms of the attack's clip come down.
constexpr float kBlowSeconds = 0.45f;
// A blow still lands on one who has backed off by this much since it began.
constexpr float kLunge = 0.6f;
constexpr Vec3 kChest = {0, 1.2f, 0};

}  // namespace

void ZombieBehaviors::Describe(Type<ZombieBehaviors>& type) {
  using Self = ZombieBehaviors;
  KORVAN_FIELD_LIST(type, walkSpeed, chaseSpeed, wanderRadius, reach, attackSeconds, state)
}

void ZombieBehaviors::OnCreate() {
  system = Get<ZombieSystem>();
  system->wasReset.Add(this, &ZombieBehaviors::Reset);
}

void ZombieBehaviors::OnDisable() {
  Enter(State::Resting, 0);
  // The system is missing if this is disabled before OnCreate.
  if (system && system->agent) system->agent->ResetPath();
}

void ZombieBehaviors::Reset() {
  home.reset();
  // With a chaseSpeed of 2.8 this gives 2.38 to 3.22.
  pace = Random::Range(0.85f, 1.15f);
  Enter(State::Resting, Random::Range(0.f, 2.f));
}

void ZombieBehaviors::Enter(State next, float seconds) {
  state = next;
  secondsLeft = seconds;
  blowPending = next == State::Attacking;
}

void ZombieBehaviors::Update() {
  system->animator->SetFloat("speed", glm::length(system->agent->Velocity()));
  if (!system->IsThinking()) {
    if (state != State::Resting) Enter(State::Resting, 0);
    return;
  }
  secondsLeft -= Time::Delta();
  const Ref<Object> target = system->CurrentTarget();
  if (state == State::Attacking) {
    Attack(target);
  } else if (target) {
    Chase(target);
  } else {
    Roam();
  }
  // Set last, as the calls above may have started or ended an attack.
  system->agent->isStopped = state == State::Attacking;
}

void ZombieBehaviors::Roam() {
  constexpr float kLongestStroll = 15;
  NavMeshAgent& agent = *system->agent;
  // After a chase the zombie wanders about the place where it lost its target, not its old home.
  if (!home || state == State::Chasing) home = Self().Position();
  // The time limit ends a stroll to a place that it can't reach.
  if (state == State::Wandering && !agent.HasArrived() && secondsLeft > 0) return;
  if (state != State::Resting) {
    agent.ResetPath();
    return Enter(State::Resting, Random::Range(1.f, 4.f));
  }
  if (secondsLeft > 0 || wanderRadius <= 0) return;

  const Vec3 direction = Euler({0, Random::Range(0.f, 360.f), 0}) * kForward;
  agent.speed = walkSpeed * pace;
  agent.SetDestination(*home + direction * wanderRadius * Random::Range(0.3f, 1.f));
  Enter(State::Wandering, kLongestStroll);
}

void ZombieBehaviors::Chase(const Ref<Object>& target) {
  // Tested ahead of the countdown, so a strike doesn't wait for the next planning.
  if (state == State::Chasing && CanStrike(target, reach)) return StartAttack();
  if (state == State::Chasing && secondsLeft > 0) return;
  // A far target's moves matter little, and its way is the dearest to search.
  constexpr float kReplanSecondsPerMetre = 0.04f;
  const Vec3 goal = NearestPointOf(target);
  system->agent->speed = chaseSpeed * pace;
  system->agent->SetDestination({goal.x, target->Position().y, goal.z});
  // At 10 metres the way is planned again after 0.4 s; below 2.5 it stays at 0.1 s and beyond 37.5
  // at 1.5 s.
  Enter(State::Chasing,
        std::clamp(glm::distance(goal, Self().Position()) * kReplanSecondsPerMetre, 0.1f, 1.5f));
}

void ZombieBehaviors::StartAttack() {
  Enter(State::Attacking, attackSeconds);
  system->animator->SetTrigger("Attack");
  OnAttackStart();
}

void ZombieBehaviors::Attack(const Ref<Object>& target) {
  if (target) system->agent->Face(target->Position() - Self().Position());
  // With attackSeconds at 1.4 the blow falls once 0.95 s or less are left. An attack must last
  // longer than kBlowSeconds to have one.
  if (blowPending && attackSeconds - secondsLeft >= kBlowSeconds) {
    // Cleared before the test, so a miss uses up the blow too.
    blowPending = false;
    // The blow may end the level, and this zombie's thinking with it.
    if (target && target->IsActive() && CanStrike(target, reach + kLunge)) return OnMeleeHit(*target);
  }
  if (secondsLeft > 0) return;
  if (target && CanStrike(target, reach)) return StartAttack();
  // With no time left, the next Update plans a way at once or, without a target, lets Roam end the
  // chase.
  Enter(State::Chasing, 0);
}

Vec3 ZombieBehaviors::NearestPointOf(const Ref<Object>& target) {
  // The colliders are searched only when the target changes.
  if (std::exchange(measured, target) != target) {
    const auto colliders = target->GetAllInChildren<Collider>();
    const auto solid =
        std::ranges::find_if(colliders, [](const Ref<Collider>& it) { return !it->isTrigger; });
    targetBody = solid == colliders.end() ? Ref<Collider>() : *solid;
  }
  // Asked each time, as the remembered collider may have been disabled or removed since.
  const bool hasBody = targetBody && targetBody->IsActiveAndEnabled();
  return hasBody ? targetBody->ClosestPoint(Self().Position() + kChest) : target->Position();
}

bool ZombieBehaviors::CanStrike(const Ref<Object>& target, float range) {
  // No target is wider than this, which spares most of a horde the exact test.
  constexpr float kWidest = 6;
  // High enough for one who stands on a car.
  constexpr float kHighest = 1.4f;
  const Vec3 chest = Self().Position() + kChest;
  // At a reach of 1.1, a target over 7.1 metres away is ruled out here.
  if (glm::distance(target->Position(), chest) > range + kWidest) return false;
  const Vec3 point = NearestPointOf(target), gap = point - chest;
  if (std::hypot(gap.x, gap.z) > range || std::abs(gap.y) > kHighest) return false;
  // The line runs level or upwards from the chest, so scenery lower than that doesn't stop a blow.
  return !Physics::Linecast(chest, {point.x, std::max(point.y, chest.y), point.z},
                            {Layers::kScenery, target});
}

void ZombieVoice::Describe(Type<ZombieVoice>& type) {
  type.Field("groan", &ZombieVoice::groan).Field("snarl", &ZombieVoice::snarl);
}

void ZombieVoice::Wake() {
  system = Get<ZombieSystem>();
  untilGroan = Random::Range(1.f, 12.f);
}

void ZombieVoice::Update() {
  if (system->IsDead()) return;
  const bool striking = system->animator->CurrentClipName() == "attack";
  // Snarls as the clip begins, not in each frame of it.
  if (!std::exchange(attacking, striking) && striking) snarl.Play(Self().Position() + kChest);
  untilGroan -= Time::Delta();
  if (untilGroan > 0) return;
  untilGroan = Random::Range(6.f, 16.f);
  groan.Play(Self().Position() + kChest);
}

}  // namespace Korvan
