/*
 * Keeps the player's characters in one holder for the whole run and moves them between memory and
 * the database. Instance creates the holder and reads the store, callers change characterInfos in
 * place, and SaveDictionaryToDatabase writes it back and uploads. GetDatabaseToSO goes the other
 * way and replaces changes that were not saved. ReloadIfHeld and SaveAtExit look at Kept::Held
 * instead of Instance, so that they never create a holder.
 */
#include "game/character/saved/saved_characters.h"

#include "engine/core/strings.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/json_text.h"
#include "game/backend/player_manager.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/definitions/kept_asset.h"
#include "game/character/hooks.h"
#include "game/character/match/character_info_controller.h"
#include "services/controller/health/attributes.h"
#include "services/controller/health/health.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

using Holder = CharacterRuntimeItemInfoManager;
using Kept = KeptAsset<Holder>;

}  // namespace

// Listeners are told last, after the store has been read, so one that asks the new holder finds
// the saved progress in it.
const Shared<Holder>& Holder::Instance() {
  if (Kept::Held()) return Kept::Held();
  const Shared<Holder>& holder = Kept::Load("CharacterRuntimeItemInfoManager");
  holder->GetDatabaseToSO();
  Log::Error("RuntimeInstanceNULL {0}  {0}", holder->characterInfos.CurrentCharacterName);
  CharacterHooks::MenuCharacterUpdateEvent(MenuCharacterUpdateType::UpdateListener, nullptr);
  return holder;
}

void Holder::ReloadIfHeld() {
  if (Kept::Held()) Kept::Held()->GetDatabaseToSO();
}

void Holder::SaveAtExit() {
  // A save number that the server never hears of would make this device win the next merge.
  const Shared<Holder>& holder = Kept::Held();
  // Both sides are compared as JSON, so a change made in place needs no flag: 800 EXP added
  // without a save make them differ, and the save runs. Without a holder nothing can have changed.
  if (!holder || Utils::ToJObj(holder->characterInfos) == Database::CharacterInfos.ToJson()) return;
  Log::Info("[CharacterRuntimeItemInfoManager] Closing with unsaved changes");
  holder->SaveDictionaryToDatabase();
}

// The default key is only the answer. The unknown name stays in characterInfos, and the next save
// writes it back.
std::string Holder::CurrentKey() const {
  const std::string& key = characterInfos.CurrentCharacterName;
  return CharacterInformation::CharacterBaseInfo.Contains(key) ? key : kDefaultCharacter;
}

int Holder::CurrentAbilityLevel() const {
  const CharacterRuntimeInfo* record = characterInfos.characterRuntimeInfo.Find(CurrentKey());
  return record ? record->characterRuntimeAbilityLevel.Get() : 1;
}

void Holder::GetDatabaseToSO() {
  // The property itself would read a damaged record as an empty one.
  const Json stored = Database::CharacterInfos.Raw();
  if (stored.IsNull() || IsBlank(stored.AsString())) return ClearDictionary();
  // The held record is passed as the fallback for text that can't be read, while a missing or
  // blank record has emptied it above.
  characterInfos = Utils::FromJson(stored.AsString(), characterInfos);
}

void Holder::SaveDictionaryToDatabase() {
  // The record has to be in the database before Save and the upload, or both would carry the
  // former one.
  Database::CharacterInfos = characterInfos;
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
  Log::Info("Database Kayıt Edildi. SaveDictionaryToDatabase()");
}

void Holder::AddNewCharacter(const std::string& newCharacterName) {
  // Without this, adding an owned character again would wipe its level, EXP and weapons.
  if (characterInfos.characterRuntimeInfo.Contains(newCharacterName)) return;
  const std::string& weapon = CharacterInfoSystem::Of(newCharacterName).characterBaseWeaponName;
  // The base weapon goes in twice: under the name of its slot, which equips it, and among the
  // owned weapons, with no details yet.
  characterInfos.characterRuntimeInfo[newCharacterName] = {
      .characterRuntimeWeaponSlotList = {{CharacterItemManager::Of(weapon).SlotName(), weapon}},
      .characterRuntimeWeaponInfo = {{weapon, std::nullopt}},
  };
  SaveDictionaryToDatabase();
  Log::Info("{} karakteri db'ye eklendi!", newCharacterName);
}

void Holder::AddNewWeaponToCharacter(const std::string& characterName,
                                     const std::vector<std::string>& weaponNames) {
  for (const std::string& weapon : weaponNames) {
    // At throws before anything is saved if the character isn't owned. Each name is saved by
    // itself, so three weapons make three saves and an empty list none. A weapon that is listed
    // already loses its details.
    characterInfos.characterRuntimeInfo.At(characterName).characterRuntimeWeaponInfo[weapon] = std::nullopt;
    SaveDictionaryToDatabase();
  }
}

void Holder::SetCharacter(const Ref<Object>& character) {
  ch = character;
  // After a null character, Character() is empty while currentCharacterProperties still describes
  // the last one.
  if (character) SetCharacterProperties(*character);
}

void Holder::SetCharacterProperties(const Object& character) {
  CurrentCharacterProperties& own = currentCharacterProperties;
  own.currentCharacterName = CurrentKey();
  // Worked out once, for the level at this moment; a later level shows only when the character is
  // set again.
  own.currentCharacterMaxHealth = CharacterInfoSystem::MaxHealth(CurrentKey(), CurrentAbilityLevel());
  own.currentCharacterInfoController = character.Get<CharacterInfoController>();
  own.currentCharacterLocomotion = character.Get<Locomotion>();
  own.currentCharacterInventory = character.Get<Inventory>();
  own.currentCharacterHealth = character.Get<CharacterHealth>();
  own.currentCharacterAttributeManager = character.Get<AttributeManager>();
}

void CharacterScriptableObjectManager::OnFocus(bool focused) {
  // Acts on losing the focus, not on regaining it. A second copy of this component is no instance
  // and doesn't save.
  if (focused || !IsInstance()) return;
  Log::Error("Oyun duraklatıldı. Database'e karakter bilgileri kayıt ediliyor.");
  Holder::Instance()->SaveDictionaryToDatabase();
}

void CharacterScriptableObjectManager::OnQuit() {
  if (!IsInstance()) return;
  Log::Error("Oyun kapatıldı. Database'e karakter bilgileri kayıt ediliyor.");
  // Saves without comparing. If SaveAtExit follows with nothing changed since, it finds both sides
  // equal and doesn't save again.
  Holder::Instance()->SaveDictionaryToDatabase();
}

}  // namespace Korvan
