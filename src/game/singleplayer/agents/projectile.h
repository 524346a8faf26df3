#pragma once

#include "engine/physics/collider.h"
#include "game/singleplayer/agents/steering.h"

namespace Korvan {
class Template;
}

namespace Korvan::Drellmoor::AI {

// Moves a projectile, and hurts whatever it touches but the one who fired it.
class SimpleAIController : public Component, public ContactListener {
 public:
  static constexpr float kDamage = 20;

  static void Describe(Type<SimpleAIController>& type);
  // Makes one and fires it, if there is a template and a target. Without a muzzle it starts at the source.
  static void Launch(const Shared<Template>& projectile, const Ref<Object>& muzzle, const Ref<Object>& target,
                     Object& source);

  // At `target`, unless that is a dead agent.
  void Fire(Object& shooter);
  static void DealDamage(Object& struck) { struck.Send("ReceiveDamage", kDamage); }
  // A frame of slow, wide steering, for a script that moves the projectile in place of its modes.
  void ObstacleAvoidance(const Object& goal);

  void Start() override { oa.emplace(); }
  void Update() override;

  Ref<Object> target;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;
  bool IsSource(const Object& object) const { return source && object.IsInside(*source); }
  void Land(Object& struck);
  Routine DestroyAfterCollisionDelay();
  void Move();

  float speed = 1000;
  // The first of these four that is on moves it. With none it flies straight, by its Rigidbody.
  bool rotate = false, orbit = false, obstacleAvoidance = false, followTarget = false;
  // Degrees a frame.
  float rotationSpeed = 1;
  float oaDistance = 3;
  float stoppingDistance = 0;
  bool is3D = true;

  // Sticks to what it hits.
  bool stopOnCollision = false;
  bool destroyOnCollision = false;
  float colisionDelay = 3;
  // Its life is `delay` points, of which it spends `pointIncPerSec`.
  bool destroyAfterDelay = false;
  float delay = 3;
  int pointIncPerSec = 1;

  std::optional<AI::ObstacleAvoidance> oa;
  Ref<Object> source;
  bool fireTrue = false, pointSet = false;
  Vec3 direction{0};
  float orbitAngle = 0;
  float timeElapsed = 0;
};

}  // namespace Korvan::Drellmoor::AI
