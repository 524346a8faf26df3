/*
 * Builds the weapon grid and the equipped slots from the current character's record, and writes
 * the player's choices back to it. LoadInventory empties the grid, notes the equipped weapons for
 * a later comparison, gives the known weapons their cells and fills the slots. A tap on a cell
 * arrives as Equip or Unequip, which edit the record in memory and refresh the model. SaveData
 * then sends the records to the database. Loadout finds the record by cName, so a load with a
 * named character has to come first.
 */
#include "game/menus/weapons/inventory.h"

#include <algorithm>

#include "engine/content/template.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/character/definitions/items.h"
#include "game/character/menu/menu_loadout.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/widgets/pictures.h"

namespace Korvan {

void MenuInventoryController::Describe(Type<MenuInventoryController>& type) {
  using Self = MenuInventoryController;
  KORVAN_FIELD_LIST(type, gridPrefab, gridScroll, leastRows, equipUI, charImage)
  type.Operation("LoadInventory", &Self::LoadInventory)
      .Operation("UpdateInventory", &Self::UpdateInventory)
      .Operation("SaveData", &Self::SaveData);
}

void MenuInventoryController::LoadInventory() {
  const CharacterInfos& saved = CharacterRuntimeItemInfoManager::Instance()->characterInfos;
  // Runs before the name check, so that without a current character the grid and the slots are
  // left empty.
  ResetInventory();
  // Set ahead of the cells, because each weapon's cell asks IsEquipped as it loads, and that looks
  // up the loadout under cName.
  cName = saved.CurrentCharacterName;
  if (cName.empty()) return Log::Info("Karakter ismi boş Sıkıntı var");
  tempInventoryList = EquippedWeapons();

  // A save may name weapons that this version doesn't know. They stay in it, unseen.
  for (const auto& [weapon, properties] : saved.characterRuntimeInfo.At(cName).characterRuntimeWeaponInfo) {
    if (CharacterItemManager::Find(weapon)) buyedWeaponList.push_back(weapon);
  }
  for (const std::string& weapon : buyedWeaponList) Place(weapon);

  charImage->SetSprite(CharacterPicture(cName));
  for (const auto& [slot, weapon] : Loadout()) {
    const ItemInfo* item = CharacterItemManager::Find(weapon);
    if (item && equipUI.Contains(slot)) equipUI.At(slot).Show(weapon, *item);
  }
}

void MenuInventoryController::ResetInventory() {
  buyedWeaponList.clear();
  loadededCellList.clear();
  for (const auto& [slot, ui] : equipUI) ui.Clear(slot);
  // Rows are kept from one load to the next and only emptied here. New ones are added just to
  // reach leastRows: with one row and a least of four, three more.
  resetInventoryEvent();
  while (std::ssize(horizontalGridList) < leastRows) AddRow();
  gridScroll->SetVerticalPosition(1);
}

void MenuInventoryController::UpdateInventory() {
  for (const std::string& weapon : buyedWeaponList) {
    // A weapon that got no cell from Place is not in this list, so it is tried again here.
    if (std::ranges::any_of(loadededCellList, [&](const auto& cell) { return cell->itemName == weapon; }))
      continue;
    Place(weapon);
    Log::Info("Item envarterde yok eklenecek:{}", weapon);
  }
}

// The first row with enough free cells takes the weapon: one that is three wide passes over a row
// with two left. The loop runs on afterwards but places nothing more. If no row fits, a new one is
// added, and a weapon too wide even for that gets no cell.
void MenuInventoryController::Place(const std::string& weapon) {
  const int width = CharacterItemManager::Of(weapon).imageCellCount;
  Ref<InventoryCellUI> cell;
  for (const auto& row : horizontalGridList) {
    if (!cell) cell = row->Place(weapon, width);
  }
  if (!cell) cell = AddRow()->Place(weapon, width);
  if (!cell) return Log::Info("BoşHücreYok");
  loadededCellList.push_back(cell);
}

Ref<HorizontalGridInventory> MenuInventoryController::AddRow() {
  const auto row = Instantiate(gridPrefab, gridScroll->content->Self())->Get<HorizontalGridInventory>();
  // Numbers run on from the last row: after a row that ends at 7, this one starts at 8. Each row
  // needs at least one cell for this.
  int id = horizontalGridList.empty() ? 0 : horizontalGridList.back()->cellList.back()->cellID + 1;
  for (const auto& cell : row->cellList) {
    cell->cellID = id++;
    cell->Self().name = "Cell" + ToText(cell->cellID);
  }
  row->Reset();
  return horizontalGridList.emplace_back(row);
}

// A reference into the saved characters, so writing through it changes the record in memory at
// once, but not the database.
CharacterRuntimeWeaponSlotInfo& MenuInventoryController::Loadout() const {
  auto& characters = CharacterRuntimeItemInfoManager::Instance()->characterInfos.characterRuntimeInfo;
  return characters.At(cName).characterRuntimeWeaponSlotList;
}

std::vector<std::string> MenuInventoryController::EquippedWeapons() const {
  std::vector<std::string> weapons;
  for (const auto& [slot, weapon] : Loadout()) weapons.push_back(weapon);
  return weapons;
}

bool MenuInventoryController::IsEquipped(const std::string& weapon) const {
  return std::ranges::count(EquippedWeapons(), weapon) > 0;
}

void MenuInventoryController::Equip(const std::string& weapon) {
  const ItemInfo& item = CharacterItemManager::Of(weapon);
  equipUI.At(item.SlotName()).Show(weapon, item);
  // Overwrites the slot's former weapon, and does so before ShowOnModel, which shows the weapons
  // equipped now.
  Loadout()[item.SlotName()] = weapon;
  ShowOnModel();
}

void MenuInventoryController::Unequip(const std::string& weapon) {
  const std::string slot = CharacterItemManager::Of(weapon).SlotName();
  equipUI.At(slot).Clear(slot);
  Loadout().Erase(slot);
  ShowOnModel();
}

void MenuInventoryController::ShowOnModel() { MenuCharacterWeaponManager::InventoryChanged(); }

void MenuInventoryController::SaveData() {
  if (cName.empty()) return;
  CharacterRuntimeItemInfoManager::Instance()->SaveDictionaryToDatabase();
  // Compared without regard to order, so taking a weapon off and putting it back counts as no
  // change.
  const bool changed = !std::ranges::is_permutation(EquippedWeapons(), tempInventoryList);
  Log::Info("Inventory changed ? {}", ToText(changed));
  if (changed) MenuCharacterWeaponManager::InventoryChanged();
}

void InventoryMainController::Describe(Type<InventoryMainController>& type) {
  type.Field("inventoryPanel", &InventoryMainController::inventoryPanel)
      .Operation("OpenInventory", &InventoryMainController::OpenInventory);
}

}  // namespace Korvan
