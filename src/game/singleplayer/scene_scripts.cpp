/*
 * Holds scene helpers that work independently: an object pool, a list row that returns itself to
 * its pool, and a camera that trails a target. The pool fills its queues in Start, so
 * SpawnFromPool finds no pool before then.
 */
#include "game/singleplayer/scene_scripts.h"

#include "engine/content/template.h"
#include "game/shell/widgets/object_pooler.h"

namespace Korvan {

void ObjectPooler::Pool::Describe(Type<Pool>& type) {
  type.Field("tag", &Pool::tag).Field("prefab", &Pool::prefab).Field("size", &Pool::size);
}

void ObjectPooler::Describe(Type<ObjectPooler>& type) { type.Field("pools", &ObjectPooler::pools); }

void ObjectPooler::Start() {
  for (const Pool& pool : pools) {
    // Pools with the same tag share one queue.
    auto& queue = poolDictionary[pool.tag];
    for (int i = 0; i < pool.size; ++i) queue.emplace_back(Instantiate(pool.prefab))->SetActive(false);
  }
}

Ref<Object> ObjectPooler::SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation) {
  auto* queue = poolDictionary.Find(tag);
  // Pooled objects may have been destroyed elsewhere, so empty references are dropped before the
  // queue is judged empty.
  if (queue) std::erase(*queue, nullptr);
  if (!queue || queue->empty()) {
    Log::Warning("Pool with tag {} {}", tag, queue ? "is empty" : "doesn't exist");
    return {};
  }
  const Ref<Object> spawned = queue->front();
  queue->pop_front();
  // Goes to the back at once: in a pool of 3, the fourth call hands out the first object again.
  queue->push_back(spawned);
  spawned->SetActive(true);
  spawned->SetPosition(position);
  spawned->SetRotation(rotation);
  if (const auto pooled = spawned->Get<IPooledObject>()) pooled->OnObjectSpawn();
  return spawned;
}

void ObjectPoolerElement::Describe(Type<ObjectPoolerElement>& type) {
  type.Field("poolName", &ObjectPoolerElement::poolName);
}

void ObjectPoolerElement::OnDisable() {
  // The first time is the pool putting a new row away.
  if (++_count == 1) return;
  const auto pooler = DvObjectPooler::Instance();
  if (pooler && pooler->Self().IsActive()) pooler->Move(poolName, Self());
}

void CameraFollow::Describe(Type<CameraFollow>& type) {
  using Self = CameraFollow;
  KORVAN_FIELD_LIST(type, target, distance, height, heightDamping, rotationDamping)
}

void CameraFollow::FixedStep() {
  if (!target) return;
  const Vec3 focus = target->Position();
  float yaw = EulerAngles(Self().Rotation()).y;
  // DeltaAngle takes the short way round: from 350 to 10 degrees it turns by 20, not back by 340.
  // With a damping of 3 and a step of 0.02 s, 6% of that is turned, 1.2 degrees.
  yaw += DeltaAngle(yaw, EulerAngles(target->Rotation()).y) * Clamp01(rotationDamping * Time::Delta());
  Vec3 position = focus - Euler(kUp * yaw) * kForward * distance;
  position.y = Lerp(Self().Position().y, focus.y + height, heightDamping * Time::Delta());
  Self().SetPosition(position);
  Self().LookAt(focus);
}

}  // namespace Korvan
