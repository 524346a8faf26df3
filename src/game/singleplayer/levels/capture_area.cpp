/*
 * Sets up a capture level and counts its zombies down to the win. Wake creates the shared setup,
 * hands this level to its loader, then collects the zombies and listens for their deaths.
 * ActivateZombies later switches them all on.
 */
#include "game/singleplayer/levels/capture_area.h"

#include "game/backend/data/saved/inventory.h"
#include "game/character/definitions/characters.h"
#include "game/shell/extensions/objects.h"
#include "game/singleplayer/levels/level_loader.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "services/controller/health/health.h"

namespace Korvan {

void CaptureArea::Describe(Type<CaptureArea>& type) {
  using Self = CaptureArea;
  type.Base<Level>()
      .Operation("Win", &Self::Win)
      .Operation("PlayerDied", &Self::Lose)
      .Operation("ActivateZombies", &Self::ActivateZombies);
  KORVAN_FIELD_LIST(type, singlePlayerSetupPrefab, captureAreaIndex, allZombieModels)
}

void CaptureArea::Wake() {
  const Ref<LevelLoader> loader = Instantiate(singlePlayerSetupPrefab)->Child(0)->Get<LevelLoader>();
  // An index of 3 gives "ca3". It is set before the loader is asked to do its setup.
  loader->targetLevel = fmt::format("ca{}", captureAreaIndex);
  loader->PreloadedLevelSetup(*this);
  Level::Wake();
  // Zombies still switched off must be found too, or the level would be won before they were
  // killed.
  for (const auto& brain : Self().GetAllInChildren<ZombieSystem>(Include::Inactive)) {
    zombies.emplace_back(brain->Self());
    brain->Get<Health>()->onDeath.Add(this, &CaptureArea::ZombieKilled);
  }
  RandomizeZombieModels();
}

void CaptureArea::InstantiatePlayer() {
  // Replaces the player's chosen character, and has to come before the base class spawns one.
  Database::CurrentCharacter = kDefaultCharacter;
  Level::InstantiatePlayer();
}

void CaptureArea::RandomizeZombieModels() {
  for (const Ref<Object>& zombie : zombies)
    zombie->Get<Kestrum::KestrumAIBehaviors>()->SetRandomModel(*allZombieModels);
}

void CaptureArea::ActivateZombies() { SetAllActive(zombies, true); }

void CaptureArea::ZombieKilled() {
  // Equality makes the win fire once, on the fifth death of five.
  if (++_zombieKilledInLevel == std::ssize(zombies)) Win();
}

}  // namespace Korvan
