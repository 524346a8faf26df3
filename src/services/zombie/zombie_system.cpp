/*
 * Holds a zombie's shared state and follows its body through death and back. Each frame
 * ZombieInitializer asks the system whether the zombie is dead, and either lets the corpse decay
 * or, once health is back, raises it. Both that and being shown go through ResetAI, whose wasReset
 * event tells the other parts to forget.
 */
#include "services/zombie/zombie_system.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "services/controller/health/health.h"

namespace Korvan {

void ZombieSystem::Describe(Type<ZombieSystem>& type) {
  type.Field("activated", &ZombieSystem::activated)
      .Field("target", &ZombieSystem::target)
      .Operation("Activate", &ZombieSystem::Activate)
      .Operation("Deactivate", &ZombieSystem::Deactivate)
      .Operation("ResetAI", &ZombieSystem::ResetAI);
}

void ZombieSystem::OnCreate() {
  health = Get<Health>();
  agent = Get<NavMeshAgent>();
  animator = Get<Animator>();
}

void ZombieSystem::Deactivate() {
  activated = false;
  target = {};
  agent->ResetPath();
}

bool ZombieSystem::IsThinking() const { return activated && Enabled() && agent->IsOnMesh() && !IsDead(); }

bool ZombieSystem::IsDead() const { return health->HealthValue() <= 0; }

void ZombieSystem::ResetAI() {
  // The target goes first, so listeners of wasReset already find none.
  target = {};
  agent->Warp(Self().Position());
  wasReset();
}

void ZombieInitializer::Describe(Type<ZombieInitializer>& type) {
  type.Field("corpseSeconds", &ZombieInitializer::corpseSeconds);
}

void ZombieInitializer::OnCreate() { system = Get<ZombieSystem>(); }

void ZombieInitializer::OnEnable() {
  system->ResetAI();
  // An animator forgets its parameters while it is hidden.
  system->animator->SetBool("dead", system->IsDead());
}

void ZombieInitializer::Update() {
  if (system->IsDead()) return Decay();
  // Only the first living frame after a death resets the brain.
  if (fallen) Rise();
}

void ZombieInitializer::Rise() {
  fallen = false;
  deadSeconds = 0;
  // Decay turned the agent off, so it is turned on again before ResetAI warps it.
  system->agent->SetEnabled(true);
  system->ResetAI();
}

void ZombieInitializer::Decay() {
  constexpr float kSinkSeconds = 2, kSinkSpeed = 0.3f;
  fallen = true;
  system->agent->SetEnabled(false);
  deadSeconds += Time::Delta();
  if (corpseSeconds <= 0 || deadSeconds < corpseSeconds) return;
  Self().SetPosition(Self().Position() - kUp * (kSinkSpeed * Time::Delta()));
  // With the default 5 seconds, the corpse sinks from second 5 to 7, about 0.6 deep, and is then
  // hidden.
  if (deadSeconds > corpseSeconds + kSinkSeconds) Self().SetActive(false);
}

}  // namespace Korvan
