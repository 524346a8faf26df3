/*
 * Stores career progress and turns a series and level into a scene to load. Play saves the mode
 * and level before it leaves, because the secure levels share one scene, which cannot tell from
 * its name which level it is.
 */
#include "game/singleplayer/levels/career.h"

#include "engine/content/scenes.h"
#include "game/backend/data/saved/progress.h"
#include "game/character/energy/energy.h"
#include "game/shell/constants.h"
#include "game/shell/flow/change_scene.h"
#include "game/singleplayer/levels/rewards.h"
#include "services/device/preferences.h"

namespace Korvan::Career {
namespace {

// Gives the saved entry itself, so OpenLevel can assign through it.
const auto& Progress(LevelType series) {
  return series == LevelType::secure ? Database::SecureAreaPassedLevel : Database::AttackAreaPassedLevel;
}

}  // namespace

int CurrentLevel(int fallback) { return Preferences::GetInt("CurrentLevel", fallback); }

void Select(GameMode mode, int level) {
  SetGameMode(mode);
  Preferences::SetInt("CurrentLevel", level);
}

LevelType CurrentSeries() {
  // Every scene but Vuzad counts as attack.
  return Scenes::Current() == Constants::Vuzad ? LevelType::secure : LevelType::attack;
}

int LastLevel(LevelType series) {
  return SinglePlayerInfo::GetLevelCount(series == LevelType::secure ? "sa" : "ca");
}

int PassedLevel(LevelType series) { return Progress(series); }

void OpenLevel(LevelType series, int level) {
  // With level 5 open, winning level 2 again asks for 3 and changes nothing.
  if (level > PassedLevel(series)) Progress(series) = level;
}

bool HasEnergy() { return CharacterEnergyTestManager::Instance()->CharacterHasEnoughEnergy(); }

void Play(LevelType series, int level) {
  Select(GameMode::Offline, level);
  // Attack level 4 leads to "Capture Area - 4".
  GoTo(series == LevelType::secure ? Constants::Vuzad : fmt::format("Capture Area - {}", level));
}

void GoTo(const std::string& scene) { ChangeScene(scene, /*online=*/true); }

}  // namespace Korvan::Career
