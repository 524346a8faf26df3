/*
 * Runs a level in which zombies hunt an area that the player must keep alive. Timed routines draw
 * on one shared number of zombies still to come, while a second number falls with each death and
 * wins the level at zero. Damage to the area can lose it first, and continuing restores the area
 * without resetting either number.
 */
#include "game/singleplayer/levels/secure_the_area.h"

#include "engine/core/random.h"
#include "game/shell/extensions/objects.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "services/controller/health/health.h"
#include "services/zombie/zombie_detection.h"

namespace Korvan {
namespace {

constexpr float kHuntingRadius = 50;

}  // namespace

void Area::Describe(Type<Area>& type) {
  using Self = Area;
  KORVAN_FIELD_LIST(type, areaHealth, staScript, onHit)
  type.Operation("ReceiveDamage", &Self::ReceiveDamage);
}

void Area::ReceiveDamage(float damage) {
  // A fallen area ignores further hits, so Lose is called once until Restore clears the flag.
  if (_areaDead) return;
  areaHealth -= damage;
  // Listeners are told after the subtraction, so they read the new health. It may be below zero: 5
  // less 8 is -3, which counts as fallen.
  onHit();
  if (areaHealth > 0) return;
  _areaDead = true;
  staScript->Lose();
}

void Area::Restore() {
  areaHealth = kFullHealth;
  _areaDead = false;
}

void SecureTheArea::Describe(Type<SecureTheArea>& type) {
  using Self = SecureTheArea;
  type.Base<Level>().Operation("Win", &Self::Win);
  KORVAN_FIELD_LIST(type, zombieSpawnPoints, zombieAmountInLevel, delayTimeBetweenSpawns, firstSpawns,
                    firstSpawnAmount, zombies, zombieScriptableObjects, _levelIndex)
}

// The numbers are set before the routines that use them start. With a delay of 4 and 3 first
// spawns, four zombies come after 4 seconds, if the level has that many, and then one every 4
// seconds.
void SecureTheArea::Wake() {
  Level::Wake();
  secureArea = Self().GetInChildren<Area>();
  total = _zombieTrackerInLevel = zombieAmountInLevel;
  Run(SpawnZombie(/*once=*/false));
  for (int i = 0; firstSpawns && i < firstSpawnAmount; ++i) Run(SpawnZombie(/*once=*/true));
}

Routine SecureTheArea::SpawnZombie(bool once) {
  for (bool again = true; again; again = !once) {
    co_await Seconds(delayTimeBetweenSpawns);
    // Tested after the wait, because other routines may have used up the number meanwhile. This
    // keeps the level from making more zombies than it must see killed.
    if (zombieAmountInLevel <= 0) co_return;
    AddZombie();
  }
}

Vec3 SecureTheArea::RandomSpawnPoint() const {
  return Random::Pick(zombieSpawnPoints->Children())->Position();
}

void SecureTheArea::AddZombie() {
  const Ref<Object> zombie = Instantiate(Random::Pick(zombies), RandomSpawnPoint(), Quat(1, 0, 0, 0));
  zombie->Get<ZombieDetection>()->Hunt("SecureArea", kHuntingRadius);
  zombie->Get<Kestrum::KestrumAIBehaviors>()->SetRandomModel(*Random::Pick(zombieScriptableObjects));
  // Each zombie reports its own death here, and the win depends on it: one that did not would
  // leave the kill count above zero.
  zombie->Get<Health>()->onDeath.Add(this, &SecureTheArea::ZombieKilled);
  allZombies.push_back(zombie);
  --zombieAmountInLevel;
}

void SecureTheArea::ContinueLevel() {
  secureArea->Restore();
  // All that gathered behind the lose screen would fell it again within two seconds.
  for (const Ref<Object>& zombie : allZombies) {
    // The dead stay where they fell. The living go back to random spawn points, and keep counting
    // towards the kills still needed.
    if (!zombie->Get<Health>()->IsDead()) zombie->SetPosition(RandomSpawnPoint());
  }
}

// This counts deaths, not spawns, so the level cannot be won while zombies are still to come.
void SecureTheArea::ZombieKilled() {
  if (--_zombieTrackerInLevel == 0) Win();
}

void SecureTheArea::Win() {
  DeactivateAllZombies();
  Level::Win(LevelType::secure, _levelIndex);
}

void SecureTheArea::DeactivateAllZombies() { SetAllActive(allZombies, false); }

}  // namespace Korvan
