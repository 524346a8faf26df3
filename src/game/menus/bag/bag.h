#pragma once

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/backend/data/saved_records.h"
#include "game/shell/first_instance.h"

// The bag of the menu: the player's food, adrenaline, medicine, metal parts and lock picks, packed from the
// first cell, and the first three used on the current character's energy.
namespace Korvan {

class Group;
class Image;
class Text;

// One cell: a kind and its count, or free.
class MenuUsableItemCellInfo : public Component {
 public:
  // The tapped cell's number.
  static inline Event<int> usableItemCellClick;

  static void Describe(Type<MenuUsableItemCellInfo>& type);

  CharacterUsableItemType Kind() const { return usableType; }
  bool IsFree() const { return usableType == CharacterUsableItemType::None; }
  bool IsSelected() const;
  // A count of 0 or less frees the cell.
  void Load(CharacterUsableItemType kind, int count);
  void CellClick();

  void OnCreate() override;

  int cellID = 0;

 private:
  void Clicked(int tapped);

  Ref<Image> foodImage, adrenalineImage, medicineImage, metalPartImage, lockpickImage, selectedImage;
  Ref<Text> amountText;
  CharacterUsableItemType usableType = CharacterUsableItemType::None;
};

class MenuUsableItemConfirmPanel;

class MenuUsableItemInventoryManager : public FirstInstance<MenuUsableItemInventoryManager> {
 public:
  static void Describe(Type<MenuUsableItemInventoryManager>& type);

  // Reloads before it opens.
  void InventoryOnOff();
  bool IsOpen() const;
  void LoadUsableItemInGrid();
  void SelectedType(CharacterUsableItemType kind);
  CharacterUsableItemType CurrentType() const { return currentType; }
  // Spends one of the selected kind on the current character, even where it does nothing, and reloads.
  void UseItem();
  // As of the last reload.
  int CountOf(CharacterUsableItemType kind) const;

  // For controls: one more, none at all, the count to the log.
  void SetUsableItem(CharacterUsableItemType kind);
  void RemoveUsableItemCount(CharacterUsableItemType kind);
  void GetUsableItemCount(CharacterUsableItemType kind);
  // Each shows an amount in the cell of its kind, or in the first free one.
  void FoodControl(int amount) { ShowAmount(CharacterUsableItemType::Food, amount); }
  void AdrenalineControl(int amount) { ShowAmount(CharacterUsableItemType::Adrenaline, amount); }
  void MedicineControl(int amount) { ShowAmount(CharacterUsableItemType::Medicine, amount); }
  void MetalPartControl(int amount) { ShowAmount(CharacterUsableItemType::MetalPart, amount); }

 private:
  void ShowAmount(CharacterUsableItemType kind, int amount);
  Ref<MenuUsableItemCellInfo> CellShowing(CharacterUsableItemType kind) const;
  void ShowHint(CharacterUsableItemType kind);

  std::vector<Ref<MenuUsableItemCellInfo>> itemCellList;
  OrderedMap<CharacterUsableItemType, int> usableItemInfo;
  Ref<Object> inventoryPanel, useButton, inventoryArrowImage;
  // What the selected kind is for.
  Ref<Text> hintText;
  CharacterUsableItemType currentType = CharacterUsableItemType::None;
  Ref<MenuUsableItemConfirmPanel> confirmPanelManager;
};

// Asks before a supply is used.
class MenuUsableItemConfirmPanel : public Component {
 public:
  static void Describe(Type<MenuUsableItemConfirmPanel>& type);

  // A lock pick closes the bag for the lock-pick screen; the others ask first.
  void LoadConfirm();
  void UseItem();
  void DontUseButton();

 private:
  void ShowInformation();

  Ref<Object> confirmPanel, informationPanel;
  Ref<Image> medicineImage, adrenalineImage, foodImage, metalPartImage;
  Ref<Text> amountText;
  Ref<MenuUsableItemInventoryManager> usableManager;
  // The cells, which keep still while the question is asked, so that it is about what is used.
  Ref<Group> choices;
};

}  // namespace Korvan
