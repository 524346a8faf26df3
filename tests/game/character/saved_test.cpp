/*
 * Covers the path of the character records between the copy held in memory and the stored text,
 * and the locator that hands out the parts of the current character. The record tests write raw
 * JSON or change the held copy, trigger a load or a save, and then look at the other side. What
 * matters throughout is which side wins when the two differ, and that nothing is saved without
 * need.
 */
#include "game/backend/data/database.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/player_manager.h"
#include "game/character/character_test.h"
#include "game/character/scene_locator.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

using SavedCharacters = CharacterTest;
using Locator = CharacterTest;

// Names the current character and its level and leaves out the other fields, which a load has to
// accept.
constexpr char kRicoAtLevelThree[] = R"({"CurrentCharacterName": "Character_Rico",
  "characterRuntimeInfo": {"Character_Rico": {"characterRuntimeAbilityLevel": 3}}})";

TEST_F(SavedCharacters, ANewCharacterIsStoredAndUploadedWithItsBaseWeapon) {
  BeginSession();
  Saved().AddNewCharacter("Character_Alex");
  // The second call must change nothing: there is still one record, one saved version and one
  // upload.
  Saved().AddNewCharacter("Character_Alex");

  const Json expected =
      Json::Parse(R"({"characterWeaponAmount": {}, "characterRuntimeInfo": {"Character_Alex": {
    "characterRuntimeEXP": 0.0, "characterRuntimeAbilityLevel": 1,
    "characterRuntimeWeaponSlotList": {"Slot1": "RuntimePistol_01"},
    "characterRuntimeWeaponInfo": {"RuntimePistol_01": null}, "characterRuntimeWeaponCraftInfo": []}}})");
  // Compared as parsed values, so the order of the keys and the spacing do not matter.
  EXPECT_EQ(Json::Parse(Database::CharacterInfos.Raw().AsString()), expected);
  EXPECT_EQ(Database::LocalKayitVersiyon, 1);
  EXPECT_EQ(server->Count("SET_USER"), 1);

  // The pistol is already there, so two names make a total of two weapons, not three. A character
  // without a record throws instead of getting one.
  Saved().AddNewWeaponToCharacter("Character_Alex", {"RuntimeAxe_01", "RuntimePistol_01"});
  EXPECT_EQ(
      Database::CharacterInfos->characterRuntimeInfo.At("Character_Alex").characterRuntimeWeaponInfo.size(),
      2);
  EXPECT_THROW(Saved().AddNewWeaponToCharacter("Character_Max", {"RuntimeAxe_01"}), std::out_of_range);
}

TEST_F(SavedCharacters, ADamagedRecordIsLoggedAndLeavesTheHeldOne) {
  Database::CharacterInfos.SetRaw(kRicoAtLevelThree);
  EXPECT_EQ(Saved().CurrentKey(), "Character_Rico");
  // The text breaks off in the middle. Loading it logs one error and keeps Rico at level three,
  // which was loaded before.
  Database::CharacterInfos.SetRaw(R"({"characterRuntimeInfo": [)");
  Saved().GetDatabaseToSO();
  EXPECT_EQ(Logged("FromJson Error: "), 1);
  EXPECT_EQ(Saved().CurrentAbilityLevel(), 3);

  // A current name without a record falls back to Alex.
  Saved().characterInfos.CurrentCharacterName = "Character_Nobody";
  EXPECT_EQ(Saved().CurrentKey(), "Character_Alex");
}

TEST_F(SavedCharacters, AStoreThatWasReplacedOrWipedIsNotOverwrittenByWhatWasHeld) {
  Build("{use: Characters/managers}");
  Saved().AddNewCharacter("Character_Max");
  Database::CharacterInfos.SetRaw(kRicoAtLevelThree);
  // Max is held while the store already has Rico. After this notice, the save on losing focus must
  // not write Max over him.
  Managers::PlayerManager::ServerDataReceived();
  World::NotifyFocus(false);
  EXPECT_EQ(Database::CharacterInfos->CurrentCharacterName, "Character_Rico");

  // The same holds for a wipe: the next save finds empty records, not the characters held before.
  Database::Reset("a ban");
  World::NotifyFocus(false);
  EXPECT_EQ(Database::CharacterInfos.Raw(), R"({"characterWeaponAmount":{},"characterRuntimeInfo":{}})");
}

TEST_F(SavedCharacters, LeavingSavesOnlyWhatIsUnsaved) {
  Saved().AddNewCharacter("Character_Alex");
  // Nothing has changed since the character was added, so the version stays at 1. The experience
  // changed afterwards is unsaved and does get written.
  CharacterRuntimeItemInfoManager::SaveAtExit();
  EXPECT_EQ(Database::LocalKayitVersiyon, 1);

  Saved().CurrentRecord()->characterRuntimeEXP += 800;
  CharacterRuntimeItemInfoManager::SaveAtExit();
  EXPECT_EQ(Database::CharacterInfos->characterRuntimeInfo.At("Character_Alex").characterRuntimeEXP, 800);
}

// The stored level of three adds 14 to the base of 65.
TEST_F(SavedCharacters, TheOwnCharactersHealthGrowsWithItsLevel) {
  Database::CharacterInfos.SetRaw(kRicoAtLevelThree);
  Saved().SetCharacter(Build("{use: controller/character, playable: false}"));
  EXPECT_EQ(Saved().currentCharacterProperties.currentCharacterMaxHealth, 65 + 14);
  EXPECT_TRUE(Saved().currentCharacterProperties.currentCharacterInventory);
}

// Of two locators the first stays the instance and the second is destroyed. The parts of a
// character are available at once, but its announcement comes 30 steps later. A character replaced
// before then is not announced at all.
TEST_F(Locator, TheFirstOneServesItsSceneAndAnnouncesOnlyTheLatestCharacter) {
  const Ref<Object> first = Build("{QMSceneManager: {}}"), second = Build("{QMSceneManager: {}}");
  const Ref<QMSceneManager> locator = QMSceneManager::Instance();
  std::vector<Ref<Object>> announced;
  locator->OnOwnCharacterInstantiated.Add(locator, [&](const Ref<Object>& own) { announced.push_back(own); });

  locator->GetCharacterReferences(Build("{name: Replaced}"));
  const Ref<Object> character = Build("{use: controller/character, playable: false}");
  locator->GetCharacterReferences(character);
  EXPECT_EQ(locator->CharacterComponents.characterLocomotion, character->Get<Locomotion>());
  Step(29);
  EXPECT_FALSE(second);
  EXPECT_TRUE(announced.empty());
  Step();
  EXPECT_EQ(announced, std::vector{character});

  // Destroyed at once, so that the place of the instance is free when the next locator is built.
  DestroyNow(first);
  const Ref<Object> next = Build("{QMSceneManager: {}}");
  EXPECT_EQ(QMSceneManager::Instance(), next->Get<QMSceneManager>());
}

}  // namespace
}  // namespace Korvan
