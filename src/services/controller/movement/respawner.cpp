/*
 * Puts a character back into play. A place is drawn from the scene's spawn points, the character
 * is teleported there, its death ends and its health is refilled. The event is raised last, so its
 * listeners find the character already moved and refilled.
 */
#include "services/controller/movement/respawner.h"

#include "engine/core/random.h"
#include "services/controller/health/health.h"
#include "services/controller/health/health_events.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

void SpawnPoint::Describe(Type<SpawnPoint>& type) { type.Field("group", &SpawnPoint::group); }

std::optional<SpawnPlace> SpawnPoint::Choose(int group, Ref<Object> character) {
  std::vector<SpawnPlace> all, free;
  const QueryFilter people{LayerMask::Of(Layers::kCharacter, Layers::kEnemy), character};
  for (const Ref<SpawnPoint>& point : FindAll<SpawnPoint>()) {
    if (group != kAnyGroup && point->group != group) continue;
    const SpawnPlace& here = all.emplace_back(SpawnPlace{point->Self().Position(), point->Self().Rotation()});
    // The sphere covers heights from 0.2 to 1.8 over the point, about a standing body. A taken
    // point stays in `all`, so a crowded group still yields a place.
    if (!Physics::CheckSphere(here.position + kUp, 0.8f, people)) free.push_back(here);
  }
  if (all.empty()) return std::nullopt;
  return Random::Pick(free.empty() ? all : free);
}

void Respawner::Describe(Type<Respawner>& type) {
  type.Field("group", &Respawner::group).Operation("Respawn", &Respawner::Respawn);
}

void Respawner::Respawn() {
  // The place noted in Start or, before Start has run, wherever the character is now.
  const SpawnPlace fallback = home.value_or(SpawnPlace{Self().Position(), Self().Rotation()});
  const SpawnPlace place = SpawnPoint::Choose(group, Self()).value_or(fallback);
  Get<Locomotion>()->Teleport(place.position, place.rotation);
  if (const auto die = Get<DieAbility>()) die->TryStop(true);
  if (const auto health = Get<Health>()) health->Refill();
  Events::OnRespawn.Raise(Self());
}

}  // namespace Korvan
