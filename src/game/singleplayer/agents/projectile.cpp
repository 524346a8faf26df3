/*
 * Flies a projectile in one of several modes and deals with what it hits. Launch makes one, gives
 * it a target and calls Fire, which aims it and sets fireTrue; from then on Update moves it each
 * frame through Move. Contacts arrive as triggers or as collisions, deal damage, and may pass to
 * Land, which can stick the projectile to what it struck and start its delayed removal. The source
 * set in Fire is what keeps the shooter from being hurt.
 */
#include "game/singleplayer/agents/projectile.h"

#include "engine/content/template.h"
#include "engine/physics/rigidbody.h"
#include "game/singleplayer/agents/character.h"

namespace Korvan::Drellmoor::AI {
namespace {

// A full circle takes about 209 frames, however long they are.
constexpr float kOrbitRadiansPerFrame = 0.03f;

}  // namespace

void SimpleAIController::Describe(Type<SimpleAIController>& type) {
  using Self = SimpleAIController;
  KORVAN_FIELD_LIST(type, target, speed, rotate, orbit, obstacleAvoidance, followTarget, rotationSpeed,
                    oaDistance, stoppingDistance, is3D)
  KORVAN_FIELD_LIST(type, stopOnCollision, destroyOnCollision, colisionDelay, destroyAfterDelay, delay,
                    pointIncPerSec)
}

void SimpleAIController::Launch(const Shared<Template>& projectile, const Ref<Object>& muzzle,
                                const Ref<Object>& target, Object& source) {
  if (!projectile || !target) return;
  const Vec3 origin = (muzzle ? *muzzle : source).Position();
  const auto shot = Instantiate(projectile, origin, Quat(1, 0, 0, 0))->Get<SimpleAIController>();
  // Must come before Fire, which neither aims nor starts a shot without a target.
  shot->target = target;
  shot->Fire(source);
}

void SimpleAIController::Fire(Object& shooter) {
  source = shooter;
  if (!target) return;
  if (const Ref<Character> agent = target->Get<Character>(); agent && agent->isDead) return;
  fireTrue = true;
  if (const Ref<Collider> body = target->Get<Collider>()) Self().LookAt(body->WorldCenter());
  // Read after LookAt, so it holds the aim. Straight flight keeps using it, even if the target
  // moves on.
  direction = Self().Forward();
  Advance(Self(), speed);
}

void SimpleAIController::Update() {
  // With a delay of 3, a pointIncPerSec of 2 ends the life after 1.5 seconds. The clock also runs
  // before the shot is fired.
  timeElapsed += Time::Delta() * static_cast<float>(pointIncPerSec);
  if (destroyAfterDelay && timeElapsed > delay) Destroy(Self());
  if (fireTrue) Move();
}

void SimpleAIController::Move() {
  Object& self = Self();
  if (rotate) {
    self.SetRotation(self.Rotation() * Euler(kForward * rotationSpeed));
  } else if (orbit) {
    self.SetPosition({std::cos(orbitAngle), (target ? *target : self).Position().y, std::sin(orbitAngle)});
    orbitAngle += kOrbitRadiansPerFrame;
  } else if (obstacleAvoidance) {
    // Start fills oa, so it has to run before this mode is used. The width of the projectile sets
    // how far apart the feelers are.
    if (target) oa->Move(*target, self, self.LocalScale().x, speed, is3D, oaDistance);
  } else if (followTarget) {
    if (target && glm::distance(self.Position(), target->Position()) > stoppingDistance) {
      Seek(self, target->Position(), speed);
    }
  } else {
    // Without a target pointSet stays false, so the one look is kept for when there is one.
    if (target && !std::exchange(pointSet, true)) self.LookAt(target->Position());
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->velocity = direction * speed;
  }
}

void SimpleAIController::ObstacleAvoidance(const Object& goal) {
  constexpr Feelers kFeelers{.size = 2, .distance = 20};
  constexpr float kTurnRate = 1, kSpeed = 5;
  // With nothing in the way the push is zero, and the projectile turns straight towards the goal.
  const Vec3 push = kFeelers.Repulsion(goal, Self()).value_or(Vec3(0));
  TurnTowards(Self(), Normalized(goal.Position() - Self().Position()) + push, kTurnRate);
  Advance(Self(), kSpeed);
}

void SimpleAIController::OnTriggerEnter(Collider& other) {
  const Ref<Object> struck = other.Self();
  if (IsSource(*struck)) return;
  DealDamage(*struck);
  // Whatever is not the target is hurt but flown through. Without destroyOnCollision a trigger
  // never reaches Land, so stopOnCollision has no effect here.
  if (!destroyOnCollision || !struck || struck != target) return;
  Log::Info("Collided with: {}", struck->name);
  Land(*struck);
}

void SimpleAIController::OnCollisionEnter(Collider& other) {
  const Ref<Object> struck = other.Self();
  // Once Land has cleared fireTrue, a stuck projectile does no more damage by collisions.
  if (!fireTrue || IsSource(*struck)) return;
  DealDamage(*struck);
  if (struck) Land(*struck);
}

void SimpleAIController::Land(Object& struck) {
  if (destroyOnCollision) Run(DestroyAfterCollisionDelay());
  if (!stopOnCollision) return;
  fireTrue = false;
  // Keeping the world placement stops the projectile from jumping when it gets a new parent.
  Self().SetParent(struck, Keep::World);
  if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->Freeze();
}

Routine SimpleAIController::DestroyAfterCollisionDelay() {
  co_await Seconds(colisionDelay);
  Destroy(Self());
}

}  // namespace Korvan::Drellmoor::AI
