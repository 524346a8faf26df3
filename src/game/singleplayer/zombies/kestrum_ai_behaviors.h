#pragma once

#include "game/singleplayer/zombies/zombie_so.h"
#include "services/zombie/zombie_behaviors.h"

namespace Korvan {
class NetworkView;
}

namespace Korvan::Kestrum {

// The game's zombie: its blows reach players across the network, and it can be given a new body and place.
class KestrumAIBehaviors : public ZombieBehaviors {
 public:
  static constexpr float kMeleeDamage = 10;

  static void Describe(Type<KestrumAIBehaviors>& type);

  void SetZombieModel(Shared<Mesh> targetMesh, Shared<Material> targetMaterial);
  void SetRandomModel(const ZombieSO& models);
  // Three seconds later it stands there, healed and with that body.
  void ResetAndSpawnZombie(Vec3 position, Shared<Mesh> targetMesh, Shared<Material> targetMaterial);
  void EnableAnimatorDelayed();

  void OnCreate() override;

 private:
  Routine DelayedResetAndSpawn(Vec3 position, Shared<Mesh> targetMesh, Shared<Material> targetMaterial);
  void OnAttackStart() override;
  void OnMeleeHit(Object& target) override;

  // For a zombie that only this client knows of.
  bool huntsOnlyLocalCharacter = false;
  Ref<NetworkView> _pView;
  Running respawn;
};

}  // namespace Korvan::Kestrum
