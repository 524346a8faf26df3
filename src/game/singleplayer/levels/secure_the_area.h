#pragma once

#include <vector>

#include "engine/content/template.h"
#include "game/singleplayer/levels/level.h"

namespace Korvan {

class SecureTheArea;
class ZombieSO;

// What the player defends. It carries the tag "SecureArea".
class Area : public Component {
 public:
  static constexpr float kFullHealth = 100;

  static void Describe(Type<Area>& type);

  void ReceiveDamage(float damage);
  void Restore();

  float areaHealth = kFullHealth;
  Event<> onHit;

 private:
  Ref<SecureTheArea> staScript;
  bool _areaDead = false;
};

// Zombies keep coming for the area until the level's number of them is dead.
class SecureTheArea : public Level {
 public:
  static void Describe(Type<SecureTheArea>& type);

  void ContinueLevel() override;
  void ZombieKilled() override;
  Kills Progress() const override { return {total - _zombieTrackerInLevel, total}; }
  void Win();
  void DeactivateAllZombies();

  void Wake() override;

 private:
  // With `once` it makes one zombie, and otherwise goes on until all have come.
  Routine SpawnZombie(bool once);
  void AddZombie();
  Vec3 RandomSpawnPoint() const;

  // Its children are the points.
  Ref<Object> zombieSpawnPoints;
  // Those still to come.
  int zombieAmountInLevel = 0;
  float delayTimeBetweenSpawns = 4;
  // This many more come along with the first.
  bool firstSpawns = false;
  int firstSpawnAmount = 0;
  std::vector<Shared<Template>> zombies;
  std::vector<Shared<ZombieSO>> zombieScriptableObjects;
  int _levelIndex = 1;

  Ref<Area> secureArea;
  std::vector<Ref<Object>> allZombies;
  // The kills still needed.
  int _zombieTrackerInLevel = 0;
  int total = 0;
};

}  // namespace Korvan
