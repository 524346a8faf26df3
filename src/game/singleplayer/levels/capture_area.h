#pragma once

#include <vector>

#include "engine/content/template.h"
#include "game/singleplayer/levels/level.h"

namespace Korvan {

class ZombieSO;

// A scene whose zombies wait for the player. They are the zombies below this object.
class CaptureArea : public Level {
 public:
  static void Describe(Type<CaptureArea>& type);

  void InstantiatePlayer() override;
  void ZombieKilled() override;
  Kills Progress() const override { return {_zombieKilledInLevel, static_cast<int>(zombies.size())}; }
  void Win() { Level::Win(LevelType::attack, captureAreaIndex); }
  void RandomizeZombieModels();
  void ActivateZombies();

  void Wake() override;

 private:
  // The camera, the HUD and the end screens, with a LevelLoader on its first child.
  Shared<Template> singlePlayerSetupPrefab;
  int captureAreaIndex = 1;
  Shared<ZombieSO> allZombieModels;

  std::vector<Ref<Object>> zombies;
  int _zombieKilledInLevel = 0;
};

}  // namespace Korvan
