/*
 * Times how long the body has been switched off and puts it back after the delay.
 */
#include "services/controller/items/item_respawner.h"

namespace Korvan {

void ItemRespawner::Describe(Type<ItemRespawner>& type) {
  using Self = ItemRespawner;
  KORVAN_FIELD_LIST(type, startPosition, delay, body, onRespawn)
  type.Operation("Respawn", &ItemRespawner::Respawn);
}

void ItemRespawner::Start() {
  // A respawn before the start has placed it already.
  if (!hasStart) startPosition = Self().Position();
  hasStart = true;
}

void ItemRespawner::Respawn() {
  hasStart = true;
  takenAt = -1;
  Self().SetPosition(startPosition);
  if (body) body->SetActive(true);
}

void ItemRespawner::Update() {
  // Anything that shows the body early also resets the clock, so the next absence is timed in
  // full.
  if (!body || body->ActiveSelf()) return void(takenAt = -1);
  if (takenAt < 0) takenAt = Time::Now();
  if (Time::Now() - takenAt < delay) return;
  // Told before the move, so a `startPosition` set by a listener is used by this respawn.
  onRespawn(Self());
  Respawn();
}

}  // namespace Korvan
