/*
 * Runs a small wave game: one component spawns enemies and watches the score, the other lets the
 * hero walk and shoot. Spawning is a routine that runs beside Update. Once the score is reached,
 * the game freezes behind a panel, waits, and loads the next scene. A click on an enemy is stored
 * as the target and then fired at.
 */
#include "game/singleplayer/agents/wave_demo.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/shell/language/translate.h"
#include "game/singleplayer/agents/controls.h"
#include "game/singleplayer/agents/health_bar.h"
#include "game/singleplayer/agents/projectile.h"

namespace Korvan {
namespace {

constexpr int kLastStage = 3;
constexpr float kCelebrationSeconds = 3;

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
  using Self = GameManager;
  KORVAN_FIELD_LIST(type, stageText, subText, gameInfoPanel, stageNumber, stageInfo, spawnPositions,
                    LevelEnemies, timeToSpawn, scenes, sceneIndex, score, scoreToWin)
  type.Operation("Restart", &Self::Restart);
}

void GameManager::Start() {
  subText->SetText(Tr(stageInfo));
  stageText->SetText(Tr("Stage: {0}", stageNumber));
  Run(SpawnEnemy());
}

Routine GameManager::SpawnEnemy() {
  Log::Info("Spawning Enemies every {} seconds.", timeToSpawn);
  // Goes through the list once. Four enemies with a timeToSpawn of 2 appear at 0, 2, 4 and 6
  // seconds.
  for (const Shared<Template>& enemy : LevelEnemies) {
    Instantiate(enemy, RandomisePosition(), Quat(1, 0, 0, 0));
    co_await Seconds(timeToSpawn);
  }
}

Vec3 GameManager::RandomisePosition() const {
  // Without spawn points, enemies appear at the manager's own position.
  return spawnPositions.empty() ? Self().Position() : Random::Pick(spawnPositions)->Position();
}

void GameManager::Update() {
  if (Input::Pressed(Key::Escape)) World::RequestQuit();
  // The score stays high after the win, so the exchange lets LevelWon run only the first time. It
  // is reached only once the score suffices, so the flag is not set early.
  if (score >= scoreToWin && !std::exchange(gameOver, true)) LevelWon();
}

void GameManager::LevelWon() {
  subText->SetText(Tr("Congratulations, you completed the level"));
  stageText->SetText(Tr("Stage: {0} Complete!", stageNumber));
  gameInfoPanel->SetActive(true);
  // With time stopped, NextLevel has to wait in real seconds. LoadScene sets the scale back to 1.
  Time::SetScale(0);
  Run(NextLevel());
}

Routine GameManager::NextLevel() {
  co_await RealSeconds(kCelebrationSeconds);
  // The second of four scenes has index 1, so next is 2. A current scene missing from the list
  // gives 5, which LoadScene refuses.
  const std::size_t next = std::ranges::find(scenes, Scenes::Current()) - scenes.begin() + 1;
  LoadScene(stageNumber < kLastStage ? next : 0);
}

void GameManager::LoadScene(std::size_t index) const {
  // Done before the index check, so a refused load does not leave the game frozen.
  Time::SetScale(1);
  // Restart passes an int; a negative one turns into a huge std::size_t and is refused here too.
  if (index >= scenes.size()) return Log::Error("{}: there is no scene number {}", Path(), index);
  Scenes::Load(scenes[index]);
}

namespace Drellmoor::AI {

void PlayerController::Describe(Type<PlayerController>& type) {
  using Self = PlayerController;
  KORVAN_FIELD_LIST(type, cam, attackProjectile, spawnPosition, movementSpeed, rotationSpeed, is3D,
                    hasAnimations, healthBar, hitPoints)
  type.Operation("ReceiveDamage", &Self::ReceiveDamage).Operation("AttackRange", &Self::AttackRange);
}

void PlayerController::ReceiveDamage(float damage) {
  if (!healthBar) return;
  hitPoints -= damage;
  healthBar->SetHealth(hitPoints);
}

void PlayerController::Update() {
  const bool running = Controls::Drive(Self(), movementSpeed, rotationSpeed, is3D);
  if (const Ref<Animator> animator = Get<Animator>(); animator && hasAnimations) {
    animator->SetBool("isRunning", running);
  }

  const auto hit = Controls::Pick(Controls::Moment::Pressed, cam);
  if (!hit) return;
  Object& target = hit->collider->Self();
  Log::Info("{}", target.name);
  if (target.tag != "Enemy") return;
  // Kept in a field because AttackRange takes no arguments and can also be called as an operation,
  // which then fires at the enemy clicked last.
  attackTarget = target;
  AttackRange();
}

void PlayerController::AttackRange() {
  SimpleAIController::Launch(attackProjectile, spawnPosition, attackTarget, Self());
}

}  // namespace Drellmoor::AI
}  // namespace Korvan
