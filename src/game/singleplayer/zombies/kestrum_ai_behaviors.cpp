/*
 * Adapts the general zombie behaviour to networked play and to respawning. Attacks are announced
 * to the other clients, and a blow is applied by whichever client owns the character that was hit.
 * A respawn runs as a delayed task: the owner of the zombie chooses its place, while a copy waits
 * until the owner's state says that it lives again. A zombie without a network view counts as
 * owned here throughout.
 */
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "services/controller/health/health.h"
#include "services/rooms/network_view.h"
#include "services/zombie/zombie_detection.h"

namespace Korvan::Kestrum {
namespace {

constexpr float kRespawnSeconds = 3, kAnimatorSeconds = 5;

// The view may sit on a parent of the detected object. A character with no view at all is taken as
// local.
bool IsLocal(const Object& character) {
  const Ref<NetworkView> view = character.GetInParents<NetworkView>();
  return !view || view->IsMine();
}

}  // namespace

void KestrumAIBehaviors::Describe(Type<KestrumAIBehaviors>& type) {
  type.Base<ZombieBehaviors>().Field("huntsOnlyLocalCharacter", &KestrumAIBehaviors::huntsOnlyLocalCharacter);
}

void KestrumAIBehaviors::OnCreate() {
  ZombieBehaviors::OnCreate();
  _pView = Get<NetworkView>();
  // Detection then passes over characters that other clients own.
  if (huntsOnlyLocalCharacter) Get<ZombieDetection>()->accepts = IsLocal;
}

void KestrumAIBehaviors::SetZombieModel(Shared<Mesh> targetMesh, Shared<Material> targetMaterial) {
  // The body's renderer must sit on child 1 of the zombie.
  const Ref<MeshRenderer> body = Self().Child(1)->Get<MeshRenderer>();
  body->mesh = std::move(targetMesh);
  body->material = std::move(targetMaterial);
}

void KestrumAIBehaviors::SetRandomModel(const ZombieSO& models) {
  SetZombieModel(models.GetRandomMesh(), models.zombieMeshMaterial);
}

void KestrumAIBehaviors::ResetAndSpawnZombie(Vec3 position, Shared<Mesh> targetMesh,
                                             Shared<Material> targetMaterial) {
  // Only the latest request counts: a second call one second after the first drops it and starts
  // the three seconds anew.
  respawn.Stop();
  // A task, since the container may wake before its zombies do.
  respawn = RunTask(DelayedResetAndSpawn(position, std::move(targetMesh), std::move(targetMaterial)));
}

Routine KestrumAIBehaviors::DelayedResetAndSpawn(Vec3 position, Shared<Mesh> targetMesh,
                                                 Shared<Material> targetMaterial) {
  co_await Seconds(kRespawnSeconds);
  // A copy rises when and where the master's stream says.
  const auto isMine = [this] { return !_pView || _pView->IsMine(); };
  // Ownership is asked for again at each check, so a copy that becomes the owner while it waits
  // stops waiting and places the zombie itself.
  co_await Until([&] { return isMine() || !system->animator->GetBool("deadOnMaster"); });
  // A copy leaves its position alone, since the network moves it.
  if (isMine()) Self().SetPosition(position);
  SetZombieModel(targetMesh, targetMaterial);
  system->ResetAI();
  system->animator->SetEnabled(true);
  system->health->HealthAttribute().Reset();
  After(kAnimatorSeconds, [this] { EnableAnimatorDelayed(); });
}

void KestrumAIBehaviors::EnableAnimatorDelayed() { system->animator->SetEnabled(true); }

void KestrumAIBehaviors::OnAttackStart() {
  // The others get only the animation from this; damage travels separately through OnMeleeHit.
  if (_pView) _pView->Call("TriggerAttackAnimation", Rooms::To::Others());
}

void KestrumAIBehaviors::OnMeleeHit(Object& target) {
  const Ref<Object> root = target.Root();
  const Ref<NetworkView> view = root->Get<NetworkView>();
  // Another client's character is hurt through its owner, so the damage is counted once, by the
  // client that keeps its health. A character owned here takes the blow at its root. Something
  // without a view gets it at the part that was hit, and the root gets it only if that part
  // reports false.
  if (view && !view->IsMine())
    return view->Call("TransferPlayerDamage", Rooms::To::Actor(view->OwnerActor()), kMeleeDamage);
  // A defended area takes the blow itself, wherever in its level it hangs.
  if (view || !target.Send("ReceiveDamage", kMeleeDamage)) root->Send("ReceiveDamage", kMeleeDamage);
}

}  // namespace Korvan::Kestrum
