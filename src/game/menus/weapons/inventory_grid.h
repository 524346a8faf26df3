#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

// The inventory's pieces. A weapon is one to three cells wide, in the grid and in its slot.
namespace Korvan {

class Image;
class Rect;
class Text;
struct ItemInfo;

// A place in a row: free, hidden to make room for a wide neighbour, or holding a weapon.
class InventoryCellUI : public Component {
 public:
  static void Describe(Type<InventoryCellUI>& type);

  bool IsFree() const { return itemName.empty() && Self().ActiveSelf(); }
  void Load(const std::string& weapon, int width);
  void Reset();
  void ClickCell();

  void OnCreate() override;

  int cellID = 0;
  std::string itemName;

 private:
  void ClickCellListener(Ref<InventoryCellUI> tapped);
  void ShowWhetherEquipped();

  Ref<Image> itemImage, SelectedImage;
  Ref<Object> UsingImage;
  bool isEquip = false;
};

// A row of cells.
class HorizontalGridInventory : public Component {
 public:
  static void Describe(Type<HorizontalGridInventory>& type);

  // Gives the weapon's cell, or none if the row lacks room for all of it.
  Ref<InventoryCellUI> Place(const std::string& weapon, int width);
  void Reset();

  void OnCreate() override;

  std::vector<Ref<InventoryCellUI>> cellList;
};

// One of the three slots.
struct MenuInventoryEquipUI {
  Ref<Image> equipItemImage;
  Ref<Rect> equipItemRectTransform;
  // The frame.
  Ref<Image> equipSelected;
  Ref<Text> equipAttackText, equipBullet;
  // The outline of what would go there.
  Ref<Object> whenEmpty;
  KORVAN_FIELDS(equipItemImage, equipItemRectTransform, equipSelected, equipAttackText, equipBullet,
                whenEmpty)

  void Show(const std::string& weapon, const ItemInfo& item) const;
  void Clear(const std::string& slot) const;
};

}  // namespace Korvan
