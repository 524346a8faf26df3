/*
 * Lays weapons into rows of cells and draws them in the equipped slots. A row loads a weapon into
 * its first free cell and hides further cells to make up the width. A tap equips or unequips
 * through MenuInventoryController and then raises cellClickEvent, on which the cells reread their
 * state from the loadout. Before a new load, resetInventoryEvent empties the rows. Both
 * subscriptions are made in OnCreate.
 */
#include "game/menus/weapons/inventory_grid.h"

#include <algorithm>
#include <array>

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/character/definitions/items.h"
#include "game/menus/weapons/inventory.h"
#include "game/menus/widgets/pictures.h"

namespace Korvan {
namespace MenuInventoryInfo {

// By width, from 1: a cell, and the picture in it.
constexpr std::array<Vec2, 3> cellSizeInfo{{{61.22f, 62}, {124.44f, 62}, {188.66f, 62}}};
constexpr std::array<Vec2, 3> itemSizeInfo{{{61.22f, 62}, {124, 124}, {164, 164}}};
// From those sizes to the canvas's units.
constexpr float kZoom = 1.6f;

}  // namespace MenuInventoryInfo

namespace {

// Takes widths 1 to 3, and at() throws for others. At width 2 the cell is 124.44 by 62 and the
// picture's 124 by 124 is cut to 124 by 62. Scaled by 1.6, that makes about 199.1 by 99.2 and
// 198.4 by 99.2.
void Resize(Rect& cell, Image& picture, Image& frame, int width) {
  using namespace MenuInventoryInfo;
  const Vec2& size = cellSizeInfo.at(width - 1);
  cell.SetSizeDelta(size * kZoom);
  // A tilted weapon fills its picture's height, and would reach into the next row.
  picture.Get<Rect>()->SetSizeDelta(glm::min(itemSizeInfo.at(width - 1), size) * kZoom);
  frame.SetSprite(Resources::Load<Sprite>("Sprites/Cerceve/" + ToText(width)));
}

// Without a weapon, it hides.
void ShowWeapon(Image& picture, const std::string& weapon) {
  picture.SetSprite(WeaponPicture(weapon));
  picture.Self().SetActive(!weapon.empty());
}

// A melee weapon has no second amount.
int BulletsOf(const ItemInfo& item) {
  // The product of the first two amounts: 30 and 4 give 120.
  const auto& amounts = item.m_itemAmounts;
  return amounts.size() < 2 ? 0 : amounts[0].m_itemDefiniton.amount * amounts[1].m_itemDefiniton.amount;
}

}  // namespace

void InventoryCellUI::Describe(Type<InventoryCellUI>& type) {
  using Self = InventoryCellUI;
  KORVAN_FIELD_LIST(type, cellID, itemName, itemImage, UsingImage, SelectedImage)
  type.Operation("ClickCell", &Self::ClickCell);
}

void InventoryCellUI::OnCreate() {
  MenuInventoryController::cellClickEvent.Add(this, &InventoryCellUI::ClickCellListener);
}

void InventoryCellUI::Load(const std::string& weapon, int width) {
  itemName = weapon;
  ShowWeapon(*itemImage, weapon);
  Resize(*Get<Rect>(), *itemImage, *SelectedImage, width);
  SelectedImage->Self().SetActive(false);
  // An empty cell neither lights up nor clicks.
  Get<Button>()->SetEnabled(!weapon.empty());
  ShowWhetherEquipped();
}

void InventoryCellUI::Reset() {
  Load({}, 1);
  // A hidden cell doesn't count as free, so one that had made room for a wide neighbour must show
  // again before the row is refilled.
  Self().SetActive(true);
}

void InventoryCellUI::ClickCell() {
  if (itemName.empty()) return;
  const auto inventory = MenuInventoryController::Instance();
  isEquip ? inventory->Unequip(itemName) : inventory->Equip(itemName);
  // Raised after the loadout has changed, since the listeners read it anew.
  MenuInventoryController::cellClickEvent(this);
}

// Cells other than the tapped one listen too, because equipping can push their weapon out of its
// slot and they must then drop their mark. The selection stays on the tapped cell alone, and on
// none if the tap unequipped it.
void InventoryCellUI::ClickCellListener(Ref<InventoryCellUI> tapped) {
  ShowWhetherEquipped();
  SelectedImage->Self().SetActive(tapped.Get() == this && isEquip);
}

void InventoryCellUI::ShowWhetherEquipped() {
  isEquip = !itemName.empty() && MenuInventoryController::Instance()->IsEquipped(itemName);
  UsingImage->SetActive(isEquip);
}

void HorizontalGridInventory::Describe(Type<HorizontalGridInventory>& type) {
  type.Field("cellList", &HorizontalGridInventory::cellList);
}

void HorizontalGridInventory::OnCreate() {
  MenuInventoryController::resetInventoryEvent.Add(this, &HorizontalGridInventory::Reset);
}

// With five free cells, a width of 3 loads the first, hides the fourth and fifth, and leaves the
// second and third free. A width of 1 hides none. Room is checked before anything is loaded, so a
// refusal leaves the row as it was.
Ref<InventoryCellUI> HorizontalGridInventory::Place(const std::string& weapon, int width) {
  std::vector<Ref<InventoryCellUI>> free = cellList;
  std::erase_if(free, [](const Ref<InventoryCellUI>& cell) { return !cell->IsFree(); });
  if (std::ssize(free) < width) return {};

  free.front()->Load(weapon, width);
  // It grows into the room of the row's last cells.
  std::for_each(free.end() - (width - 1), free.end(),
                [](const auto& cell) { cell->Self().SetActive(false); });
  return free.front();
}

void HorizontalGridInventory::Reset() {
  for (const Ref<InventoryCellUI>& cell : cellList) cell->Reset();
}

void MenuInventoryEquipUI::Show(const std::string& weapon, const ItemInfo& item) const {
  ShowWeapon(*equipItemImage, weapon);
  whenEmpty->SetActive(false);
  Resize(*equipItemRectTransform, *equipItemImage, *equipSelected, item.imageCellCount);
  equipAttackText->SetText(ToText(item.GetItemBaseDamage()));
  // For Slot3 the bullet text stays as it was, which after Clear is "0".
  if (item.m_itemBaseSlotCategory != CharacterItemSlotMainCategory::Slot3)
    equipBullet->SetText(ToText(BulletsOf(item)));
}

void MenuInventoryEquipUI::Clear(const std::string& slot) const {
  ShowWeapon(*equipItemImage, {});
  whenEmpty->SetActive(true);
  // No item gives a width here, so an empty "Slot1" is drawn two cells wide and the others one.
  Resize(*equipItemRectTransform, *equipItemImage, *equipSelected, slot == "Slot1" ? 2 : 1);
  equipAttackText->SetText("0");
  equipBullet->SetText("0");
}

}  // namespace Korvan
