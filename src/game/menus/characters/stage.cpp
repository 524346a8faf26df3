/*
 * Prepares the stage when a character spawns: one component gives the spawned object its health,
 * durability and agility, the other writes the name and level of the current saved character. Both
 * subscribe to characterSpawnEvent on waking. The first keeps the object, so GetCharacterInfo can
 * apply the stats again later without a new spawn.
 */
#include "game/menus/characters/stage.h"

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/stats.h"
#include "game/character/saved/saved_characters.h"
#include "services/controller/health/health.h"

namespace Korvan {

void MenuCharacterPropertiesManager::Wake() {
  CharacterInfoController::characterSpawnEvent.Add(this, &MenuCharacterPropertiesManager::SpawnCharacter);
}

void MenuCharacterPropertiesManager::SpawnCharacter(const Ref<Object>& ch) {
  characterObject = ch;
  GetCharacterInfo();
}

void MenuCharacterPropertiesManager::GetCharacterInfo() {
  Log::Info("Karakter özellikleri güncelleniyor {}",
            CharacterRuntimeItemInfoManager::Instance()->CurrentKey());
  SetCharacterAbilities();
}

void MenuCharacterPropertiesManager::SetCharacterAbilities() {
  // This happens when GetCharacterInfo is called before the first spawn. One line is logged for
  // each step left out.
  if (!characterObject) {
    for (const char* step : {"Health", "Durability", "Agility", "AgilityWalk", "AgilityJump"})
      Log::Info("Karakter objesi null SetCharacter{}()", step);
    return;
  }
  CharacterStats::SetCharacterHealth(*characterObject);
  CharacterStats::SetCharacterDurability(*characterObject);
  CharacterStats::SetCharacterAgility(*characterObject);
  // The stage model must not lose health. The object needs a Health component for this.
  characterObject->Get<Health>()->invulnerable = true;
}

void StageNamePlate::Describe(Type<StageNamePlate>& type) {
  using Self = StageNamePlate;
  KORVAN_FIELD_LIST(type, nameText, levelText)
}

void StageNamePlate::Wake() { CharacterInfoController::characterSpawnEvent.Add(this, &StageNamePlate::Show); }

void StageNamePlate::Show() {
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  const std::string key = saved->CurrentKey();
  // A character without a saved record counts as having 0 experience, so the plate still gets a
  // level.
  const CharacterRuntimeInfo* record = saved->CurrentRecord();
  nameText->SetText(CharacterInfoSystem::Of(key).characterName);
  levelText->SetText(
      ToText(CharacterExtentions::getCharacterLevel(record ? record->characterRuntimeEXP.Get() : 0, key)));
}

}  // namespace Korvan
