/*
 * Links an item to its usable part and does the work that usable items share. Use sets the next
 * ready time, finds the point aimed at, announces it and passes it to the subclass's Perform,
 * while Replay goes to Perform with a given point and raises no event. The item must be in an
 * inventory for this, because the character is reached through its holder.
 */
#include "services/controller/items/item.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "services/controller/health/impact.h"
#include "services/controller/items/inventory.h"
#include "services/controller/items/item_events.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

constexpr float kRaisedSeconds = 1.2f;

}  // namespace

void Item::Describe(Type<Item>& type) {
  type.Field("identifier", &Item::identifier).Field("grip", &Item::grip).Field("model", &Item::model);
}

void Item::OnCreate() { usable = Get<UsableItem>(); }

// The model may hang under the hand, outside this object, and would then outlive it.
void Item::OnDestroy() { Destroy(model); }

void UsableItem::Describe(Type<UsableItem>& type) {
  type.Field("useRate", &UsableItem::useRate)
      .Field("damage", &UsableItem::damage)
      .Field("force", &UsableItem::force)
      .Field("cue", &UsableItem::cue);
}

Locomotion& UsableItem::Character() const { return *item->Holder()->Get<Locomotion>(); }

DamageInfo UsableItem::Blow() {
  return {.amount = damage, .force = force, .attacker = Character().Self(), .weapon = this};
}

void UsableItem::Use() {
  // A held trigger keeps its beat, so the rate of fire does not depend on the frame rate.
  const double now = Time::Now();
  // With a useRate of 0.1, a use due at 1.00 but made at 1.01 in a frame of 0.016 seconds sets
  // 1.10, not 1.11. After a longer pause the beat starts again from now.
  readyAt = (now - readyAt <= Time::Delta() ? readyAt : now) + useRate;

  Locomotion& character = Character();
  const Vec3 origin = character.AimOrigin(), direction = character.LookRotation() * kForward;
  const auto hit = TraceShot(origin, direction, Reach(), character.Self());
  const Vec3 target = hit ? hit->point : origin + direction * Reach();
  character.RaiseWeapon(kRaisedSeconds);
  Events::OnItemUse.Raise(character.Self(), item, target);
  Perform(target, true);
}

void UsableItem::Replay(Vec3 target) {
  Character().RaiseWeapon(kRaisedSeconds);
  Perform(target, false);
}

float UsableItem::WindUp(std::string_view trigger) const {
  // A useRate of 0.5 gives 0.2 seconds and one of 2 gives 0.24, so the blow lands before the next
  // use is due.
  const float seconds = std::min(useRate, 0.6f);
  if (const auto animator = Character().animator) animator->SetFloat("useSeconds", seconds);
  Character().Gesture(trigger);
  return seconds * 0.4f;
}

Vec3 UsableItem::LaunchPoint(Vec3 from) const {
  const Vec3 chest = Character().Chest();
  const auto wall =
      Physics::SphereCast(chest, 0.15f, from - chest, glm::distance(chest, from), {Layers::kScenery});
  return wall ? MoveTowards(chest, from, wall->distance) : from;
}

}  // namespace Korvan
