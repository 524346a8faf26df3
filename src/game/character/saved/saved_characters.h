#pragma once

#include <string>
#include <vector>

#include "game/backend/data/saved_records.h"
#include "game/shell/first_instance.h"

namespace Korvan {

class AttributeManager;
class CharacterHealth;
class CharacterInfoController;
class Inventory;
class Locomotion;

// The own character of the current scene.
struct CurrentCharacterProperties {
  std::string currentCharacterName;
  float currentCharacterMaxHealth = 0;
  // Set along with the character's stats.
  Vec3 currentCharacterMotorAcceleration;
  Ref<CharacterInfoController> currentCharacterInfoController;
  Ref<Locomotion> currentCharacterLocomotion;
  Ref<Inventory> currentCharacterInventory;
  Ref<CharacterHealth> currentCharacterHealth;
  Ref<AttributeManager> currentCharacterAttributeManager;
};

// The player's progress with each character, for the whole run. Change it in place, then save:
//
//   const auto& saved = CharacterRuntimeItemInfoManager::Instance();
//   saved->CurrentRecord()->characterRuntimeEXP += 800;
//   saved->SaveDictionaryToDatabase();
class CharacterRuntimeItemInfoManager : public Asset {
 public:
  // Reads the store on first use.
  static const Shared<CharacterRuntimeItemInfoManager>& Instance();
  // Makes a holder that is in use read the store again.
  static void ReloadIfHeld();
  // Saves what a holder in use has not saved yet.
  static void SaveAtExit();

  // The current character's key, or the default one's while the save names none that exists.
  std::string CurrentKey() const;
  // Null while the player doesn't own that character.
  CharacterRuntimeInfo* CurrentRecord() { return characterInfos.characterRuntimeInfo.Find(CurrentKey()); }
  // 1 without a record.
  int CurrentAbilityLevel() const;

  // A stored record that can't be read is logged, and leaves the held one.
  void GetDatabaseToSO();
  // Stores the record, raises the save number and uploads.
  void SaveDictionaryToDatabase();
  // Without saving.
  void ClearDictionary() { characterInfos = {}; }

  // Both save. A new character has its base weapon equipped and doesn't become the current one; one that is
  // owned already stays as it is.
  void AddNewCharacter(const std::string& newCharacterName);
  // Throws unless the player owns the character.
  void AddNewWeaponToCharacter(const std::string& characterName, const std::vector<std::string>& weaponNames);

  // The own character of the current scene, once it has started.
  Ref<Object> Character() const { return ch; }
  void SetCharacter(const Ref<Object>& character);

  CharacterInfos characterInfos;
  CurrentCharacterProperties currentCharacterProperties;

 private:
  void SetCharacterProperties(const Object& character);

  Ref<Object> ch;
};

// Saves the characters whenever the player may not come back.
class CharacterScriptableObjectManager : public FirstInstance<CharacterScriptableObjectManager> {
 public:
  void Wake() override { ClaimForTheRun(); }
  void OnFocus(bool focused) override;
  void OnQuit() override;
};

// Tells that the run-long managers of the characters exist.
class CharacterControlManager : public FirstInstance<CharacterControlManager> {
 public:
  void Wake() override { ClaimForTheRun(); }
};

}  // namespace Korvan
