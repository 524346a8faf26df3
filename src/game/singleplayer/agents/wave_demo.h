#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Camera;
class HealthBarScript;
class Template;
class Text;

// One stage of the wave demo: sends in its enemies, and moves on when the scene has raised `score` far
// enough.
class GameManager : public Component {
 public:
  static void Describe(Type<GameManager>& type);

  void Restart() const { LoadScene(sceneIndex); }

  void Start() override;
  void Update() override;

 private:
  Routine SpawnEnemy();
  Vec3 RandomisePosition() const;
  void LevelWon();
  Routine NextLevel();
  void LoadScene(std::size_t index) const;

  Ref<Text> stageText, subText;
  Ref<Object> gameInfoPanel;
  int stageNumber = 0;
  std::string stageInfo;
  std::vector<Ref<Object>> spawnPositions;
  std::vector<Shared<Template>> LevelEnemies;
  float timeToSpawn = 1;
  // The demo's scenes in their order, and the place of the one that Restart loads.
  std::vector<std::string> scenes;
  int sceneIndex = 0;
  int score = 0, scoreToWin = 5;
  bool gameOver = false;
};

namespace Drellmoor::AI {

// The demo's hero: walks by the keys, and shoots at what is clicked if that is tagged "Enemy".
class PlayerController : public Component {
 public:
  static void Describe(Type<PlayerController>& type);

  // Only a hero with a health bar is hurt, and none dies.
  void ReceiveDamage(float damage);
  void AttackRange();

  void Update() override;

 private:
  Ref<Camera> cam;
  Shared<Template> attackProjectile;
  Ref<Object> spawnPosition, attackTarget;
  float movementSpeed = 20, rotationSpeed = 30;
  bool is3D = true;
  bool hasAnimations = false;
  Ref<HealthBarScript> healthBar;
  float hitPoints = 100;
};

}  // namespace Drellmoor::AI
}  // namespace Korvan
