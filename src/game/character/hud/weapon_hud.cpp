/*
 * Draws what the player carries: each call finds the panel for an item's slot category through
 * PanelOf and writes the amount, picture or durability into it. AddorChangeWeaponUIInfo sets up
 * the whole panel for a new item, RemoveUI empties it, and the Change methods refresh only the
 * numbers. The health items have a panel of their own outside the slot list, so they never pass
 * through PanelOf.
 */
#include "game/character/hud/weapon_hud.h"

#include "engine/content/resources.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/character/definitions/items.h"
#include "game/character/weapons/slot_manager.h"

namespace Korvan {
namespace {

void ShowFraction(const WeaponSlotUIInfo& panel, int first, int second) {
  panel.uiWeaponAmountText->SetText(fmt::format("{}/{}", first, second));
}

// The picture and whenEmpty are shown in turn, never together, so a null picture gives the panel
// its empty look.
void ShowPicture(const WeaponSlotUIInfo& panel, const Shared<Sprite>& picture) {
  panel.uiWeaponImage->SetSprite(picture);
  panel.uiWeaponImage->Self().SetActive(picture != nullptr);
  panel.whenEmpty->SetActive(!picture);
}

void LogNoSlot(const std::string& itemName) { Log::Info("item category None!!  {}", itemName); }

}  // namespace

Shared<Sprite> HudPicture(std::string_view itemName) {
  return Resources::Load<Sprite>("Sprites/GameController/" +
                                 CharacterItemManager::Of(itemName).m_itemGameplayImagePath);
}

void WeaponSlotUIInfo::Describe(Type<WeaponSlotUIInfo>& type) {
  using Self = WeaponSlotUIInfo;
  KORVAN_FIELD_LIST(type, uiWeaponAmountText, uiWeaponImage, uiWeaponImageReference, uiWeaponSelected,
                    whenEmpty, meleeWeaponPanel, meleeWeaponSlider, meleeWeaponDurabilityText, useButton)
}

void CharacterWeaponUIManager::Describe(Type<CharacterWeaponUIManager>& type) {
  using Self = CharacterWeaponUIManager;
  KORVAN_FIELD_LIST(type, weaponSlotUIList, healthUIInfo)
}

WeaponSlotUIInfo* CharacterWeaponUIManager::PanelOf(const std::string& itemName) {
  // An empty name means no item, and is answered before the item definitions are asked for it.
  if (itemName.empty()) return nullptr;
  return weaponSlotUIList.Find(CharacterItemManager::Of(itemName).m_itemBaseSlotCategory);
}

void CharacterWeaponUIManager::AddorChangeWeaponUIInfo(const std::string& itemName,
                                                       const CharacterWeaponSlotInfo& record) {
  const WeaponSlotUIInfo* panel = PanelOf(itemName);
  if (!panel) return LogNoSlot(itemName);
  const auto& sizes = panel->uiWeaponImageReference;
  // An item without a size of its own borrows "Default", so the map needs that entry for such
  // items.
  const Ref<Rect> reference = sizes.At(sizes.Contains(itemName) ? itemName : "Default");
  panel->uiWeaponImage->Get<Rect>()->SetSizeDelta(reference->SizeDelta());
  ShowPicture(*panel, HudPicture(itemName));

  const auto* melee = CharacterItemManager::Of(itemName).As<MeleeItemDefinition>();
  // A melee weapon shows its durability bar in place of the amount text; any other item shows the
  // reverse.
  panel->meleeWeaponPanel->SetActive(melee != nullptr);
  panel->uiWeaponAmountText->Self().SetActive(!melee);
  if (!melee) return ChangeWeaponAmount(itemName, record.weaponConsumableAmount, record.weaponAdjustAmount);
  // The bar starts full, since the record is not read for a melee weapon. The cast drops any
  // fraction of the durability.
  const auto full = static_cast<int>(melee->m_ItemDurability);
  ChangeMeleeWeaponAmount(itemName, full, full);
}

void CharacterWeaponUIManager::RemoveUI(const std::string& itemName) {
  const WeaponSlotUIInfo* panel = PanelOf(itemName);
  if (!panel) return;
  ShowFraction(*panel, 0, 0);
  ShowPicture(*panel, nullptr);
  panel->meleeWeaponPanel->SetActive(false);
}

// Compares with the slot's enum name, not with an item's name. A name that fits no panel, as with
// the fists, turns every selection mark off.
void CharacterWeaponUIManager::SetCurrentWeapon(std::string_view slotName) {
  for (const auto& [slot, panel] : weaponSlotUIList)
    panel.uiWeaponSelected->SetActive(EnumName(slot) == slotName);
}

void CharacterWeaponUIManager::ChangeWeaponAmount(const std::string& itemName, int loaded, int reserve) {
  const WeaponSlotUIInfo* panel = PanelOf(itemName);
  if (!panel) return;
  // Slot3 always shows 1 in front, whatever is loaded: with 0 loaded and 4 in reserve the text is
  // "1/4", where another slot would show "0/4".
  const bool thrown = panel == weaponSlotUIList.Find(CharacterItemSlotMainCategory::Slot3);
  ShowFraction(*panel, thrown ? 1 : loaded, reserve);
}

void CharacterWeaponUIManager::ChangeWeaponAmountByPickup(const std::string& itemName) {
  CharacterWeaponSlotInfo* record = CharacterWeaponSlotManager::Instance()->Record(itemName);
  if (!record) return;
  // Brings the record up to date first, as the two amounts below are read from it.
  record->Recount();
  ChangeWeaponAmount(itemName, record->weaponConsumableAmount, record->weaponAdjustAmount);
}

void CharacterWeaponUIManager::ChangeMeleeWeaponAmount(const std::string& itemName, int durability,
                                                       int full) {
  const WeaponSlotUIInfo* panel = PanelOf(itemName);
  if (!panel) return LogNoSlot(itemName);
  const auto shown = [](int value) {
    return CharacterItemManager::Instance()->multiplier * static_cast<float>(value);
  };
  // Both numbers take the same multiplier, so the bar's proportion stays true: with a multiplier
  // of 2, 30 of 50 is drawn as 60 of 100. The maximum goes first, so that the value is set within
  // the new range.
  panel->meleeWeaponSlider->SetMax(shown(full));
  panel->meleeWeaponSlider->SetValue(shown(durability));
  panel->meleeWeaponDurabilityText->SetText(ToText(shown(durability)));
}

void CharacterWeaponUIManager::ChangeHealthAmount(int count, int max) {
  // With none left the button can't be pressed, though the panel still shows the count.
  healthUIInfo.useButton->SetInteractable(count > 0);
  ShowFraction(healthUIInfo, count, max);
}

}  // namespace Korvan
