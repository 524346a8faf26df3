#pragma once

#include <string>
#include <vector>

#include "game/backend/data/saved_records.h"
#include "game/menus/weapons/inventory_grid.h"
#include "game/shell/first_instance.h"
#include "game/shell/serialized_dictionary.h"

namespace Korvan {

class ScrollView;
class Template;

using MenuInventoryEquipUIDict = SerializedDictionary<std::string, MenuInventoryEquipUI>;

// The current character's weapons, and the three that it carries into a match. Load it whenever it is shown,
// and save it when it is left.
class MenuInventoryController : public FirstInstance<MenuInventoryController> {
 public:
  static inline Event<Ref<InventoryCellUI>> cellClickEvent;
  static inline Event<> resetInventoryEvent;

  static void Describe(Type<MenuInventoryController>& type);

  void LoadInventory();
  // Places the weapons of the last load that have no cell.
  void UpdateInventory();
  // Also re-arms the model on the stage if the loadout differs from the loaded one.
  void SaveData();

  bool IsEquipped(const std::string& weapon) const;
  // In the slot of its kind, in place of what was there, and at once on the model. Neither saves.
  void Equip(const std::string& weapon);
  void Unequip(const std::string& weapon);

 private:
  CharacterRuntimeWeaponSlotInfo& Loadout() const;
  std::vector<std::string> EquippedWeapons() const;
  void ResetInventory();
  // Re-arms the model on the stage with the weapons equipped now.
  void ShowOnModel();
  void Place(const std::string& weapon);
  Ref<HorizontalGridInventory> AddRow();

  std::vector<Ref<HorizontalGridInventory>> horizontalGridList;
  Shared<Template> gridPrefab;
  Ref<ScrollView> gridScroll;
  // The rows that show even while they are empty.
  int leastRows = 1;
  MenuInventoryEquipUIDict equipUI;
  Ref<Image> charImage;

  // As of the last load.
  std::string cName;
  std::vector<std::string> buyedWeaponList, tempInventoryList;
  std::vector<Ref<InventoryCellUI>> loadededCellList;
};

class InventoryMainController : public Component {
 public:
  static void Describe(Type<InventoryMainController>& type);

  void OpenInventory() { inventoryPanel->SetActive(true); }

 private:
  Ref<Object> inventoryPanel;
};

}  // namespace Korvan
