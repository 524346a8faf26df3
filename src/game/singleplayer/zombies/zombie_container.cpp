/*
 * Populates a co-op map with zombies and returns the dead to it. The children of two scene objects
 * are gathered first, and Wake then listens for deaths and gives out the first bodies. Only the
 * master asks for first places; the other clients choose bodies and leave positions to the
 * network. First placing and return after death share one path, so both go through the zombie's
 * delayed respawn.
 */
#include "game/singleplayer/zombies/zombie_container.h"

#include "engine/core/random.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "game/singleplayer/zombies/network_helper.h"
#include "services/controller/health/health.h"

namespace Korvan {

void ZombieContainer::Describe(Type<ZombieContainer>& type) {
  using Self = ZombieContainer;
  KORVAN_FIELD_LIST(type, zombiesParent, spawnPointsParent, allZombieModels)
  type.Operation("CarryDeadZombieToSpawnPoint", &Self::CarryDeadZombieToSpawnPoint)
      .Operation("DisableZombieComponents", &Self::DisableZombieComponents);
}

void ZombieContainer::OnCreate() {
  // Gathered before Wake, which needs the list to subscribe to deaths. Children added later are
  // not noticed.
  zombies = zombiesParent->Children();
  spawnPoints = spawnPointsParent->Children();
}

void ZombieContainer::Wake() {
  // Each handler holds its own zombie, because the death event does not say here who died.
  for (const Ref<Object>& zombie : zombies)
    zombie->Get<Health>()->onDeath.Add(this, [this, zombie] { CarryDeadZombieToSpawnPoint(zombie); });
  Rooms::On::MasterSwitched.Add(this, &ZombieContainer::PlaceForgottenZombies);
  // The bodies are drawn on each client for itself, so one zombie may look different to two
  // players.
  Rooms::IsMaster() ? RandomizeAllZombies() : RandomizeZombieModels();
}

void ZombieContainer::RandomizeAllZombies() {
  for (const Ref<Object>& zombie : zombies) CarryDeadZombieToSpawnPoint(zombie);
}

void ZombieContainer::RandomizeZombieModels() {
  for (const Ref<Object>& zombie : zombies)
    zombie->Get<Kestrum::KestrumAIBehaviors>()->SetRandomModel(*allZombieModels);
}

// Runs on any client that sees the death. The position drawn here is used only where the zombie is
// owned; elsewhere just the mesh and material take effect.
void ZombieContainer::CarryDeadZombieToSpawnPoint(Ref<Object> zombie) {
  const Vec3 position = GetRandomPosition();
  zombie->Get<Kestrum::KestrumAIBehaviors>()->ResetAndSpawnZombie(position, allZombieModels->GetRandomMesh(),
                                                                  allZombieModels->zombieMeshMaterial);
}

// Zombies wait under the town for their first place. A master who leaves early never gives them one.
void ZombieContainer::PlaceForgottenZombies() {
  // A zombie at height -6 still waits for its first place, while one at 0 has been placed and is
  // left alone.
  constexpr float kUnderground = -5;
  // Every client hears of the switch, but only the new master may give out places.
  if (!Rooms::IsMaster()) return;
  for (const Ref<Object>& zombie : zombies) {
    if (zombie->Position().y < kUnderground) CarryDeadZombieToSpawnPoint(zombie);
  }
}

void ZombieContainer::DisableZombieComponents() {
  for (const Ref<Object>& zombie : zombies) zombie->Get<NetworkHelper>()->EnableKit(false);
}

Vec3 ZombieContainer::GetRandomPosition() const { return Random::Pick(spawnPoints)->Position(); }

void ZombieContainer::FindPlayers() { playerPositions = FindAllWithTag("Player"); }

// Works from the players that FindPlayers last gathered, so call that first. There must be at
// least one spawn point, as at(0) throws on an empty list.
Vec3 ZombieContainer::GetAverageSpawnPosition() const {
  Vec3 taken = spawnPoints.at(0)->Position();
  Vec3 sum(0);
  int present = 0;
  for (const Ref<Object>& player : playerPositions) {
    // A player may have left since the list was made and must not count towards the mean.
    if (!player) continue;
    sum += player->Position();
    ++present;
  }
  // Avoids a division by zero; with nobody present the first spawn point is the answer.
  if (present == 0) return taken;
  const Vec3 mean = sum / static_cast<float>(present);
  for (const Ref<Object>& point : spawnPoints) {
    if (point->Position() != mean) taken = point->Position();
  }
  return taken;
}

}  // namespace Korvan
