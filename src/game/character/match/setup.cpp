/*
 * Turns a freshly spawned own character into a playable one. Wake subscribes to the spawn event,
 * whose handler collects the character's components in `own`, then enables the controls, sets the
 * stats and picks up the loadout. `own` has to be filled first, because the later steps work
 * through it. Each item then reports back through SetItemProperties, which arms it and passes it
 * to the slot manager.
 */
#include "game/character/match/setup.h"

#include "engine/content/scenes.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/hooks.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/game_mode.h"
#include "game/character/match/stats.h"
#include "game/character/saved/saved_characters.h"
#include "game/character/weapons/character_item_info.h"
#include "game/character/weapons/slot_manager.h"
#include "game/shell/constants.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/health/health.h"
#include "services/controller/input/locomotion_handler.h"
#include "services/controller/movement/animator_monitor.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

CharacterRuntimeItemInfoManager& SavedState() { return *CharacterRuntimeItemInfoManager::Instance(); }

// Without a record the list is empty and nothing is picked up. The tutorial passes over the saved
// slots for one base weapon in Slot1, though it too needs a record to get that far.
CharacterRuntimeWeaponSlotInfo Loadout() {
  const CharacterRuntimeInfo* record = SavedState().CurrentRecord();
  if (!record) return {};
  if (CurrentGameMode() != GameMode::Tutorial) return record->characterRuntimeWeaponSlotList;
  Log::Info("4. tutorial bölümü. Alex'in varsayılan silahı verilecek!");
  return {{"Slot1", CharacterInfoSystem::Of(kDefaultCharacter).characterBaseWeaponName}};
}

}  // namespace

void CharacterInfoTest::Describe(Type<CharacterInfoTest>& type) {
  using Self = CharacterInfoTest;
  KORVAN_FIELD_LIST(type, Cam, onOwnDamage)
  type.Operation("SetItem", &Self::SetItem).Operation("TestAmount", &Self::TestAmount);
}

void CharacterInfoTest::Wake() {
  // Only the instance whose claim succeeds subscribes, so that a second one does not set the same
  // character up again.
  if (Claim())
    CharacterInfoController::characterSpawnEvent.Add(this, &CharacterInfoTest::SpawnCharacterEvent);
}

void CharacterInfoTest::SpawnCharacterEvent(const Ref<Object>& character) {
  // In a room only the master runs this hook, so that it runs once and not once for each player.
  // Outside a room there is nobody else to do it.
  if ((Rooms::IsMaster() || !Rooms::InRoom()) && Scenes::Current() != Constants::DeathMatch) {
    CharacterHooks::InitializePickups();
  }
  characterObject = character;
  characterName = SavedState().CurrentKey();
  own = CharacterComponents::Of(character);
  own.characterHealth->onDamage.Add(this, [this] { onOwnDamage(); });
  GiveControl();
  SetCharacterAbilities();
}

void CharacterInfoTest::GiveControl() {
  own.characterLocomotion->SetEnabled(true);
  own.touchInput->SetEnabled(true);
  own.characterLocomotionHandler->SetEnabled(true);
  own.animatorMonitor->SetEnabled(true);
  own.perspectiveMonitor->SetEnabled(true);
  if (Cam) Cam->SetCharacter(characterObject);
}

void CharacterInfoTest::SetCharacterAbilities() {
  SetCharacterHealth();
  SetCharacterDurability();
  CharacterStats::SetCharacterAgility(*characterObject);
  SetCharacterItemsControl();
}

void CharacterInfoTest::SetCharacterHealth() { CharacterStats::SetCharacterHealth(*characterObject); }

void CharacterInfoTest::SetCharacterDurability() {
  const float durability = CharacterStats::SetCharacterDurability(*characterObject);
  // The durability is not written to the character's object. It goes here, together with the
  // ability level and whether a room is joined.
  CharacterInformation::GetCharacterProperties(SavedState().CurrentAbilityLevel(), durability,
                                               Rooms::InRoom());
}

void CharacterInfoTest::SetCharacterItemsControl() {
  for (const auto& [slot, weapon] : Loadout()) {
    const ItemInfo* entry = CharacterItemManager::Find(weapon);
    // A weapon that the catalogue does not know is skipped and leaves currentSlotInfo alone. With
    // known weapons in Slot1 and then Slot2, the loop ends on Slot2, so the next SetItem looks in
    // Slot1.
    if (!entry) continue;
    own.inventory->PickUp(entry->MakePickup());
    currentSlotInfo = {weapon, slot};
  }
  // Read from the inventory and not from the loop, so it takes in what the character already
  // carried.
  loadoutSize = static_cast<int>(own.inventory->Items().size());
}

void CharacterInfoTest::SetItemProperties(const Ref<CharacterItemInfo>& itemInfo) {
  // Another player's item stops here, before it is listed or armed, so the list holds own items
  // only.
  if (!itemInfo->IsMine()) {
    return Log::Info("Item bana ait değil {}itemInfo {}", itemInfo->Self().Root()->name, itemInfo->itemName);
  }
  currentItemInfoList.push_back(itemInfo);
  itemInfo->Arm(/*withAmmunition=*/!StartsWithoutAmmunition());
  CharacterWeaponSlotManager::Instance()->AddWeaponInfo(itemInfo, characterObject);
  if (!itemInfo->IsFists()) itemInfo->MeleeWeaponListener();
}

void CharacterInfoTest::AddItemForSpecification(const std::string& itemName, bool force) {
  Log::Info("Yeni item ekleniyor... {}", itemName);
  // The entry is used unchecked, so `itemName` has to be one that the catalogue knows.
  // currentSlotInfo moves to the new item even when `force` is false.
  const ItemInfo& entry = CharacterItemManager::Of(itemName);
  own.inventory->PickUp(entry.MakePickup(), /*immediate=*/false, force);
  currentSlotInfo = {itemName, entry.SlotName()};
}

void CharacterInfoTest::SetItem() {
  // From Slot1 the other is Slot2. From any other slot, or with none set yet, it is Slot1.
  const std::string other = currentSlotInfo.slotName == "Slot1" ? "Slot2" : "Slot1";
  for (const Ref<CharacterItemInfo>& item : currentItemInfoList) {
    // The first item that fits wins, in starting order. One with the current name is passed over
    // even if its slot fits.
    if (EnumName(item->itemSlotCategory) != other || item->itemName == currentSlotInfo.itemName) continue;
    Log::Info("Silah değiştiriliyor. Yeni silah {}", item->itemName);
    // Through the slots, so that the HUD follows.
    return CharacterWeaponSlotManager::Instance()->ChangeWeaponTo(item, /*force=*/true);
  }
}

void CharacterInfoTest::TestAmount(const std::string& itemName) const {
  Log::Error("{} amount", own.inventory->Amount(CharacterItemManager::Of(itemName).m_itemBaseType));
}

}  // namespace Korvan
