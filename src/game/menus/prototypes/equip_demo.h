#pragma once

#include <vector>

#include "engine/core/component.h"

// A row of buttons that equips the items of a character directly, past the menu's inventory. Each item is a
// set of its own, and all sets are of one category, 0.
namespace Korvan {

class EquipItemUIInfo;
class Item;

class EquipItemDemo : public Component {
 public:
  static void Describe(Type<EquipItemDemo>& type);

  // Gives button i the set of the character's item i and that item's picture.
  void GetEquipItem();
  void ChangeItem();
  void ChangeItemTo(int category, int set);

  int CategoryIndex() const { return categoryIndex; }
  int ItemSetIndex() const { return itemSetIndex; }

  void Start() override;

 private:
  Ref<Object> character;
  int categoryIndex = 0, itemSetIndex = 0;
  // One item a set.
  std::vector<Ref<Item>> itemSet;
  std::vector<Ref<EquipItemUIInfo>> equipItemList;
};

// One button of the row.
class EquipItemUIInfo : public Component {
 public:
  static void Describe(Type<EquipItemUIInfo>& type);

  static constexpr int kNoSet = -1;

  void EquipItem();

  Ref<EquipItemDemo> equipManager;
  int itemSetCategoryIndex = 0, itemSetIndex = kNoSet;
};

}  // namespace Korvan
