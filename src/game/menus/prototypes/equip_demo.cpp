/*
 * Shows a character's inventory on a row of buttons and equips the item whose button is pressed.
 * Each refresh writes an item set index into every button, and a press hands that index back to
 * the demo, which passes it to the character's equip ability.
 */
#include "game/menus/prototypes/equip_demo.h"

#include "engine/ui/ui.h"
#include "game/menus/widgets/pictures.h"
#include "services/controller/items/inventory.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/items/item_events.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

void EquipItemDemo::Describe(Type<EquipItemDemo>& type) {
  using Self = EquipItemDemo;
  KORVAN_FIELD_LIST(type, character, categoryIndex, itemSetIndex, equipItemList)
  type.Operation("GetEquipItem", &Self::GetEquipItem).Operation("ChangeItem", &Self::ChangeItem);
}

void EquipItemDemo::Start() {
  // A new item makes a new set.
  Events::OnInventoryAddItem.Of(character).Add(this, [this](const Ref<Item>&) { GetEquipItem(); });
  GetEquipItem();
}

void EquipItemDemo::GetEquipItem() {
  const Ref<Inventory> inventory = character->Get<Inventory>();
  itemSet = inventory->Items();
  for (size_t i = 0; i < equipItemList.size(); ++i) {
    EquipItemUIInfo& button = *equipItemList[i];
    // Items and buttons pair up by position. With two items and five buttons, the last three get
    // kNoSet and hide their picture; items beyond the last button aren't shown.
    const Ref<Item> item = i < itemSet.size() ? itemSet[i] : Ref<Item>();
    button.itemSetCategoryIndex = 0;
    button.itemSetIndex = item ? inventory->ItemSetOf(item) : EquipItemUIInfo::kNoSet;
    const Ref<Object> picture = button.Self().Child(1);
    // The indices are already set by now, so a button without a picture object still equips.
    if (!picture) continue;
    picture->SetActive(static_cast<bool>(item));
    if (!item) continue;
    const Ref<Image> image = picture->Get<Image>();
    image->SetSprite(WeaponPicture(item->identifier));
    // After the sprite, since the size is taken from it.
    image->SetNativeSize();
  }
}

void EquipItemDemo::ChangeItemTo(int category, int set) {
  categoryIndex = category;
  itemSetIndex = set;
  ChangeItem();
}

void EquipItemDemo::ChangeItem() {
  // There is one category, that of the equip ability.
  if (categoryIndex != 0 || itemSetIndex == EquipItemUIInfo::kNoSet) return;
  // A character without the ability ignores the press.
  if (const Ref<EquipAbility> equip = character->Get<Locomotion>()->GetAbility<EquipAbility>())
    equip->Equip(itemSetIndex);
}

void EquipItemUIInfo::Describe(Type<EquipItemUIInfo>& type) {
  using Self = EquipItemUIInfo;
  KORVAN_FIELD_LIST(type, equipManager, itemSetCategoryIndex, itemSetIndex)
  type.Operation("EquipItem", &Self::EquipItem);
}

void EquipItemUIInfo::EquipItem() { equipManager->ChangeItemTo(itemSetCategoryIndex, itemSetIndex); }

}  // namespace Korvan
