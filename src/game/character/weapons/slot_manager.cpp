/*
 * Keeps a record for each carried item, shows its counts and decides what goes into the hand.
 * Items arrive through AddWeaponInfo; the one that fills the loadout starts a delayed IsCompleted,
 * which attaches the monitor. From then on count reports run through UpdateConsumableAmount or
 * UpdateAdjustAmount into UpdateTotalAmount, which moves the hand on when its item runs out. Each
 * change of hand is recorded in SetCurrentItemInfo, so that HUD, camera, crosshair and shared slot
 * info agree.
 */
#include "game/character/weapons/slot_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/items.h"
#include "game/character/hud/weapon_hud.h"
#include "game/character/match/abilities.h"
#include "game/character/match/game_mode.h"
#include "game/character/match/setup.h"
#include "game/character/weapons/shop_entry.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/monitors/crosshair_monitor.h"

namespace Korvan {
namespace {

using Slot = CharacterItemSlotMainCategory;

constexpr float kFarthestLook = 100;

CharacterWeaponUIManager& Hud() { return *CharacterWeaponUIManager::Instance(); }

void ShowCounts(const CharacterWeaponSlotInfo& record) {
  Hud().ChangeWeaponAmount(record.weaponName, record.weaponConsumableAmount, record.weaponAdjustAmount);
}

}  // namespace

// The item must already have a holder, since the reserve is read from the holder's inventory. With
// 12 loaded and 48 in reserve the total becomes 60.
void CharacterWeaponSlotInfo::Recount() {
  weaponConsumableAmount = itemInfo->usableItem->LoadedRounds();
  weaponAdjustAmount = itemInfo->itemMainManager->Holder()->Amount(itemInfo->itemConsumableIdentifier);
  weaponAmount = weaponConsumableAmount + weaponAdjustAmount;
}

// `loaded` is the new count and not a difference: it replaces the stored one. The same holds for
// the reserve reported below.
void InventoryActionInfo::OnUseConsumableItemIdentifier(Ref<Item>, const ItemId& identifier, int loaded) {
  CharacterWeaponSlotManager::Instance()->UpdateConsumableAmount(loaded, identifier);
}

void InventoryActionInfo::OnAdjustItemIdentifierAmount(const ItemId& identifier, int amount) {
  CharacterWeaponSlotManager::Instance()->UpdateAdjustAmount(amount, identifier);
}

void CharacterWeaponSlotManager::Describe(Type<CharacterWeaponSlotManager>& type) {
  using Self = CharacterWeaponSlotManager;
  KORVAN_FIELD_LIST(type, actionInfo, cameraController, crosshair, shopButton, shopPanel, shopCash,
                    shopItemPanelList, currentSlotIndex, isCompleted)
  type.Operation("ChangeWeapon", &Self::ChangeWeapon)
      .Operation("OpenShopPanel", &Self::OpenShopPanel)
      .Operation("TestAmount", &Self::TestAmount);
}

// Searches in order of arrival, so the earliest match wins. The result points into the vector
// itself, which lets callers change the record in place.
CharacterWeaponSlotInfo* CharacterWeaponSlotManager::First(
    const std::function<bool(const CharacterWeaponSlotInfo&)>& matches) {
  const auto found = std::ranges::find_if(itemInfoList, matches);
  return found == itemInfoList.end() ? nullptr : &*found;
}

CharacterWeaponSlotInfo* CharacterWeaponSlotManager::Record(std::string_view itemName) {
  return First([&](auto& record) { return record.weaponName == itemName; });
}

CharacterWeaponSlotInfo* CharacterWeaponSlotManager::GetCurrentWeaponNameBySlotName(WeaponAmmoType type) {
  return First([&](const CharacterWeaponSlotInfo& record) {
    // Anything but a shootable definition yields null here and is passed over.
    const auto* gun = record.itemInfo->Entry().As<ShootableItemDefinition>();
    return gun && gun->m_ItemBaseAmmoCategory == type;
  });
}

Ref<Item> CharacterWeaponSlotManager::GetItem(std::string_view itemName) {
  const CharacterWeaponSlotInfo* record = Record(itemName);
  return record ? record->itemInfo->itemMainManager : nullptr;
}

ItemId CharacterWeaponSlotManager::GetItemIdentifier(std::string_view itemName) {
  for (const CharacterItemUsableInfo& amount : CharacterItemManager::Of(itemName).m_itemAmounts) {
    if (amount.m_itemIUsable) return amount.m_itemDefiniton.identifier;
  }
  return {};
}

void CharacterWeaponSlotManager::TestAmount(const std::string& itemName) const {
  for (const CharacterItemUsableInfo& amount : CharacterItemManager::Of(itemName).m_itemAmounts) {
    Log::Error("TESTAMOUNT:{}", character->Get<Inventory>()->Amount(amount.m_itemDefiniton.identifier));
  }
}

void CharacterWeaponSlotManager::AddWeaponInfo(const Ref<CharacterItemInfo>& item,
                                               const Ref<Object>& carrier) {
  // A new character starts afresh.
  if (std::exchange(character, carrier) != carrier) itemInfoList.clear();
  // The counts are read before the record is copied into the list and handed to the HUD, so both
  // start with real numbers.
  CharacterWeaponSlotInfo record{.weaponName = item->itemName, .itemInfo = item};
  record.Recount();
  if (StartsWithoutAmmunition() && !item->itemConsumableIdentifier.empty()) {
    Log::Info("4. tutorial bölümü. UI Cephane verilmeyecek!");
  }
  itemInfoList.push_back(record);
  Hud().AddorChangeWeaponUIInfo(item->itemName, record);
  Log::Info("SetCurrentItemInfo AddWeaponInfo() func {}", item->itemName);

  // With a loadout of four, the first three items are only recorded and the fourth goes into the
  // hand. An item beyond that is equipped only if ChangeMeleeWeapon left its name in `awaited`.
  const bool completes = std::ssize(itemInfoList) == CharacterInfoTest::Instance()->LoadoutSize();
  if (!completes && item->itemName != awaited) return;
  // Cleared so that the name claims the hand only once.
  awaited.clear();
  item->Equip();
  Log::Info("SetCurrentItemInfo AddWeaponInfo() func before SetCurrentItemInfo {}", item->itemName);
  SetCurrentItemInfo(item);
  if (completes) After(1, [this] { IsCompleted(); });
}

void CharacterWeaponSlotManager::IsCompleted() {
  // The call comes after a delay, and there may be no character by then.
  if (!character) return;
  isCompleted = true;
  // Attached before the recount below: a change is caught either by the recount or by a report.
  // Reports that came while isCompleted was false were dropped.
  actionInfo->OnAttachCharacter(character);
  // What was spent in the meantime.
  for (CharacterWeaponSlotInfo& record : itemInfoList) {
    record.Recount();
    ShowCounts(record);
  }
}

// Records and shows the change but equips nothing; callers see to the inventory first. A gun with
// a range of 60 gives a look distance of 60 and a red crosshair, anything else kFarthestLook and a
// white one.
void CharacterWeaponSlotManager::SetCurrentItemInfo(const Ref<CharacterItemInfo>& item) {
  Log::Error("SetCurrentItemInfo!");
  currentItemInfo = item;
  const std::string slotName = item->Entry().SlotName();
  CharacterInfoTest::Instance()->currentSlotInfo = {item->itemName, slotName};
  Hud().SetCurrentWeapon(slotName);
  const auto* gun = item->Entry().As<ShootableItemDefinition>();
  cameraController->SetLookDistance(gun ? gun->Range() : kFarthestLook);
  crosshair->targetColor = gun ? Color{1, 0, 0} : Color{1, 1, 1};
}

// The name is taken by value because ChangeMeleeWeapon passes the one inside the record. The erase
// below destroys that record, while the name is still needed for the HUD.
void CharacterWeaponSlotManager::RemoveItem(std::string itemName, bool isInSlot) {
  const Slot inHand = currentItemInfo ? currentItemInfo->itemSlotCategory : Slot::None;
  Log::Info("Silinecek item {} currentCategory {}", itemName, EnumName(inHand));
  if (inHand == Slot::Slot2 && !isInSlot) EquipSetFist();
  const CharacterWeaponSlotInfo* record = Record(itemName);
  if (!record) return;
  // A reference of its own, since `record` no longer points at this item after the erase.
  const Ref<CharacterItemInfo> item = record->itemInfo;
  std::erase_if(itemInfoList, [&](auto& each) { return each.itemInfo == item; });
  std::erase(CharacterInfoTest::Instance()->currentItemInfoList, item);
  Hud().RemoveUI(itemName);
  character->Get<Inventory>()->Remove(item->itemBaseIdentifier);
  // The inventory has fallen back on the fists.
  if (currentItemInfo == item) SetCurrentItemInfo(Record(kFists)->itemInfo);
}

void CharacterWeaponSlotManager::ChangeMeleeWeapon(const std::string& meleeWeaponName,
                                                   const Ref<Object>& pickup, bool isInSlot) {
  const Slot slot = CharacterItemManager::Of(meleeWeaponName).m_itemBaseSlotCategory;
  if (pickup) pickup->SetActive(false);
  // A weapon already carried is repaired whatever isInSlot says, so no second record of it
  // appears.
  if (const auto* same = Record(meleeWeaponName)) return same->itemInfo->Repair();

  const bool emptyHanded = !currentItemInfo || currentItemInfo->IsFists();
  // Set before anything is removed or added: RemoveItem can change the current item, and
  // AddWeaponInfo compares the name when the new weapon arrives. With a weapon of another slot in
  // the hand the new one is only stowed.
  if (emptyHanded || currentItemInfo->itemSlotCategory == Slot::Slot2) awaited = meleeWeaponName;
  const auto* rival = First([&](auto& record) { return record.itemInfo->itemSlotCategory == slot; });
  if (isInSlot && rival) RemoveItem(rival->weaponName, isInSlot);
  CharacterInfoTest::Instance()->AddItemForSpecification(meleeWeaponName, emptyHanded);
}

// Works as a toggle: the button of the slot already in the hand brings out the fists. Only the
// first record of the slot is considered.
void CharacterWeaponSlotManager::ChangeWeapon(const std::string& slotName) {
  const auto* record =
      First([&](auto& each) { return EnumName(each.itemInfo->itemSlotCategory) == slotName; });
  if (!record) return Log::Info("Slot bilgisi envarterde bulunamadı!");
  if (record->itemInfo != currentItemInfo) return ChangeWeaponTo(record->itemInfo, /*force=*/true);
  Log::Info("Aynı slot seçildiği için yumruk sistemine geçiş yapılıyor...");
  EquipSetFist();
}

// The target is taken by value, so the coroutine owns its reference across the frame it waits.
Routine CharacterWeaponSlotManager::Switch(Ref<CharacterItemInfo> target, bool force) {
  Log::Info("Silah değiştiriliyor... {}", target->itemName);
  StopUsing();
  co_await NextFrame();
  // During that frame the target may have gone or lost its holder, and Equip may refuse. In each
  // case the current item stays as it was.
  if (target && target->itemMainManager->Holder() && target->Equip(force)) SetCurrentItemInfo(target);
}

// Changes at once, without the frame that Switch waits. Without a record of the fists nothing
// happens.
void CharacterWeaponSlotManager::EquipSetFist() {
  const CharacterWeaponSlotInfo* record = Record(kFists);
  if (!record) return;
  const Ref<CharacterItemInfo> fists = record->itemInfo;
  Log::Error("karakterin yumruk bilgisine ulaşıldı.");
  StopUsing();
  if (!fists->Equip()) {
    Log::Error("Yumruğa geçişe başarılı olamadı!");
    // A refused Equip still counts when the fists are already the active item. Otherwise the hand
    // keeps its record.
    if (character->Get<Inventory>()->ActiveItem() != fists->itemMainManager) return;
  }
  Log::Info("Change Item -> Fist");
  SetCurrentItemInfo(fists);
}

void CharacterWeaponSlotManager::StopUsing() const { character->Get<UseAbility>()->TryStop(/*forced=*/true); }

void CharacterWeaponSlotManager::Update() {
  if (Input::Pressed(Key::Space) && character) character->Get<HealthAbility>()->TryStop(/*forced=*/true);
}

void CharacterWeaponSlotManager::UpdateConsumableAmount(int amount, const ItemId& identifier) {
  // The inventory's hand, since a last shot can fall between the request for another weapon and the change.
  auto* record = isCompleted ? Record(character->Get<Inventory>()->ActiveItem()->identifier) : nullptr;
  // Loaded rounds belong to one weapon, so only the active item's record changes, and only if the
  // report is about its own ammunition.
  if (!record || record->itemInfo->itemConsumableIdentifier != identifier) return;
  record->weaponConsumableAmount = amount;
  UpdateTotalAmount(*record);
}

void CharacterWeaponSlotManager::UpdateAdjustAmount(int amount, const ItemId& identifier) {
  if (!isCompleted) return;
  // The reserve is shared by all weapons that fire the same ammunition, so there is no stop at the
  // first match. Two such guns both go to 30 when 30 are left, and each keeps its own loaded
  // count.
  for (CharacterWeaponSlotInfo& record : itemInfoList) {
    if (record.itemInfo->itemConsumableIdentifier != identifier) continue;
    record.weaponAdjustAmount = amount;
    UpdateTotalAmount(record);
  }
}

void CharacterWeaponSlotManager::UpdateTotalAmount(CharacterWeaponSlotInfo& record) {
  record.weaponAmount = record.weaponConsumableAmount + record.weaponAdjustAmount;
  ShowCounts(record);
  // Ammunition from anywhere makes the shop needless.
  if (shopButton->ActiveSelf()) CheckShopButton();
  // Only the item in the hand reacts to running out; a stowed one just shows its zero. 0 loaded
  // with 30 in reserve stops here, 0 with 0 goes on.
  if (record.weaponAmount > 0 || record.itemInfo != currentItemInfo) return;
  Log::Info("Mermi bitti.Satın alma butonuna çevriliyor...");
  // Set before the change of slot, while the dry gun is still the current item. A throwable that
  // runs out moves on without the shop.
  if (record.IsDryGun() && CurrentGameMode() == GameMode::Online) shopButton->SetActive(true);
  ChangeSlot(currentSlotIndex);
}

// Needs a current item. If that item already has this index, another one of the index must hold
// ammunition: an emptied gun gives way to a second gun with 20 rounds, but to the fists if that
// one has 0. Coming from another index, the first weapon found is taken even when empty. The
// current slot category is excluded, so the emptied weapon is not picked again.
void CharacterWeaponSlotManager::ChangeSlot(int index) {
  const bool sameKind = currentItemInfo->slotIndex == index;
  if (sameKind) Log::Info("Aynı kategorideki diğer silah seçilecek.");
  const auto* next = First([&](const CharacterWeaponSlotInfo& record) {
    const Slot slot = record.itemInfo->itemSlotCategory;
    return record.itemInfo->slotIndex == index && slot != Slot::None &&
           slot != currentItemInfo->itemSlotCategory && (!sameKind || record.weaponAmount > 0);
  });
  if (next) return ChangeWeaponTo(next->itemInfo, /*force=*/true);
  Log::Info("Silah değiştirme gerçekleşmedi. Yumruk sistemine geçiş yapılıyor...");
  EquipSetFist();
}

// Melee weapons have no rounds to count and are repaired instead. For the rest, a fresh total of
// 120 and 90 left adds 30; with 150 left the difference is -30 and nothing is taken away.
void CharacterWeaponSlotManager::Refill(CharacterWeaponSlotInfo& record) {
  if (record.itemInfo->IsMelee()) return record.itemInfo->Repair();
  record.Recount();
  // Pickups may have brought more than that, and it stays.
  const int missing = ItemInformation::MagazinesOf(record.weaponName).Total() - record.weaponAmount;
  if (missing > 0) AddBullet(record, missing);
  // Counted again because the purchase has changed the reserve and a reload may have begun.
  record.Recount();
  ShowCounts(record);
}

// The whole amount goes into the reserve. Only the weapon in the hand starts a reload; for a
// stowed one the rounds wait there.
void CharacterWeaponSlotManager::AddBullet(const CharacterWeaponSlotInfo& record, int amount) const {
  character->Get<Inventory>()->Adjust(record.itemInfo->itemConsumableIdentifier, amount);
  if (record.itemInfo == currentItemInfo) character->Get<ReloadAbility>()->TryStart();
}

}  // namespace Korvan
