#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/singleplayer/zombies/zombie_so.h"

namespace Korvan {

// The zombies that a co-op room shares. The master places them, and the dead come back.
class ZombieContainer : public Component {
 public:
  static void Describe(Type<ZombieContainer>& type);

  void RandomizeAllZombies();
  void RandomizeZombieModels();
  void CarryDeadZombieToSpawnPoint(Ref<Object> zombie);
  // For a client that is not the master: the zombies' own means of moving are switched off.
  void DisableZombieComponents();

  Vec3 GetRandomPosition() const;
  void FindPlayers();
  // The last spawn point that is not at the players' mean position.
  Vec3 GetAverageSpawnPosition() const;

  void OnCreate() override;
  void Wake() override;

  std::vector<Ref<Object>> zombies;

 private:
  void PlaceForgottenZombies();

  // Their children are the zombies and the spawn points.
  Ref<Object> zombiesParent, spawnPointsParent;
  std::vector<Ref<Object>> spawnPoints;
  std::vector<Ref<Object>> playerPositions;
  Shared<ZombieSO> allZombieModels;
};

}  // namespace Korvan
