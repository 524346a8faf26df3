/*
 * Keeps the copies of a shared zombie in step across a room. Each client regularly checks whether
 * it is the master and switches the zombie's thinking and moving parts to match. Hits are sent to
 * the other clients and applied there as ordinary damage, while the owner's dead flag, carried as
 * an animator parameter, corrects a copy whose health has drifted. This component is not among the
 * parts it switches, so it can turn them on when its client becomes master.
 */
#include "game/singleplayer/zombies/network_helper.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/behavior_tree.h"
#include "services/controller/health/health.h"
#include "services/zombie/zombie_behaviors.h"
#include "services/zombie/zombie_detection.h"

namespace Korvan {
namespace {

constexpr float kCheckSeconds = 2, kTriggerSeconds = 1;

// Parts that the zombie does not have are skipped, so one list serves zombies with different kits.
template <class... Parts>
void Enable(const Object& zombie, bool value) {
  const auto enable = [value](const auto& part) {
    if (part) part->SetEnabled(value);
  };
  (enable(zombie.Get<Parts>()), ...);
}

}  // namespace

void NetworkHelper::Describe(Type<NetworkHelper>& type) {
  type.Operation("TransferDamage", &NetworkHelper::TransferDamage)
      .Operation("TransferZombieDamage", &NetworkHelper::TransferZombieDamage)
      .Operation("TriggerAttackAnimation", &NetworkHelper::TriggerAttackAnimation);
}

void NetworkHelper::Wake() {
  pView = Get<NetworkView>();
  system = Get<ZombieSystem>();
  healthScript = Get<Health>();
  _animator = Get<Animator>();
  // The check does nothing outside a room, and the repetition picks up the right role after a room
  // is joined. The event below spares a new master the wait of up to two seconds.
  Every(kCheckSeconds, kCheckSeconds, [this] { CheckMasterClient(); });
  Rooms::On::MasterSwitched.Add(this, &NetworkHelper::CheckMasterClient);
}

// A late joiner has missed some of the damage, so the master's stream has the last word on life and death.
void NetworkHelper::LateUpdate() {
  // The owner writes the flag and the copies read it. An owner never goes on to the correction
  // below.
  if (pView->IsMine()) {
    deadOnMaster = system->IsDead();
    return _animator->SetBool("deadOnMaster", deadOnMaster);
  }
  // The member holds the last state acted on, so a copy reacts once to each change and not in
  // every frame.
  if (deadOnMaster == _animator->GetBool("deadOnMaster")) return;
  deadOnMaster = !deadOnMaster;
  if (deadOnMaster) {
    // Taking all the health that is left makes the copy die as it would from a blow, with its
    // death handlers run.
    healthScript->Damage(healthScript->HealthValue());
  } else if (system->IsDead()) {
    // A copy that has already risen by itself keeps its health as it is.
    healthScript->HealthAttribute().Reset();
  }
}

void NetworkHelper::CheckMasterClient() {
  if (!Rooms::InRoom()) return;
  const bool master = Rooms::IsMaster();
  master ? system->Activate() : system->Deactivate();
  Enable<ZombieSystem, ZombieDetection, ZombieInitializer, ZombieBehaviors>(Self(), master);
  EnableKit(master);
}

void NetworkHelper::EnableKit(bool value) {
  Enable<Drellmoor::AI::TavrinAIController, Drellmoor::AI::DefaultBehaviourTree, NavMeshAgent>(Self(), value);
}

void NetworkHelper::TransferDamage(float damage) {
  // The owner's actor number travels along so that the receiver can tell whether the hit still
  // fits the zombie's present owner.
  if (Rooms::InRoom()) pView->Call("TransferZombieDamage", Rooms::To::Others(), damage, pView->OwnerActor());
}

void NetworkHelper::TransferZombieDamage(const Rooms::Sender&, float damage, int ownerActor) {
  // A hit sent while actor 1 owned the zombie is dropped once this client sees actor 2 as the
  // owner. So is an amount that IsCredibleDamage turns down.
  if (ownerActor == pView->OwnerActor() && IsCredibleDamage(damage)) healthScript->Damage(damage);
}

void NetworkHelper::TriggerAttackAnimation(const Rooms::Sender& sender) {
  // Only the master's zombies think, so an attack can be announced only by a client that was
  // master when it sent the call.
  if (!sender.wasMaster) return;
  Log::Info("Triggering Attack Animation");
  _animator->SetTrigger("Attack");
  // Without the reset, a trigger that no transition took up could start the attack late.
  After(kTriggerSeconds, [this] { ResetTrigger(); });
}

void NetworkHelper::ResetTrigger() { _animator->ResetTrigger("Attack"); }

}  // namespace Korvan
