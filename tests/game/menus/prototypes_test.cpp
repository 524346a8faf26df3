/*
 * Exercises two inventory prototypes: a list that fills three fixed rows from item records, and
 * free look-up functions over one manager's item list. The list test reads rows back through the
 * object tree by name, while the look-up test first calls the functions with no manager built and
 * then again after filling its list.
 */
#include "engine/ui/ui.h"
#include "game/character/character_test.h"
#include "game/menus/module.h"
#include "game/menus/prototypes/inventory_demo.h"
#include "game/menus/prototypes/item_look_ups.h"

namespace Korvan {
namespace {

class Prototypes : public CharacterTest {
 protected:
  Prototypes() { InstallOnce(InstallMenus); }

  Ref<InventoryDemoUIManager> List() {
    // Rows start inactive and take their slot IDs from $number. The list refers to them by name in
    // uiGrid, so the row names and uiGrid must agree.
    root = Build(R"(
      name: List
      InventoryDemoUIManager: {uiGrid: [Row1, Row2, Row3]}
      children:
        - repeat: 3
          name: Row$number
          active: false
          InventoryDemoUI: {slotID: $number, itemName: ./Name, itemIcon: ./Icon, itemAmount: ./Amount, uiParent: .}
          children: [{name: Name, Text: {}}, {name: Icon, Image: {}}, {name: Amount, Text: {}}]
    )");
    return root->Get<InventoryDemoUIManager>();
  }
  std::string Shown(int row, const char* part) const {
    return root->FindDescendant("Row" + std::to_string(row) + "/" + part)->Get<Text>()->GetText();
  }
  bool Showing(int row) const { return root->FindDescendant("Row" + std::to_string(row))->ActiveSelf(); }

  Ref<Object> root;
};

TEST_F(Prototypes, TheListShowsANewNameInTheFirstFreePlaceAndAKnownOneWhereItIs) {
  const Ref<InventoryDemoUIManager> list = List();
  list->ItemUIControl(
      {.itemName = "Rifle", .itemUseConsumableAmount = -1, .itemAdjustConsumableSumAmount = 90});
  EXPECT_EQ(Shown(1, "Amount"), "90") << "-1 loaded counts as none";
  EXPECT_TRUE(Showing(1));
  EXPECT_FALSE(Showing(2));

  list->ItemUIControl(
      {.itemName = "Shotgun", .itemUseConsumableAmount = 3, .itemAdjustConsumableSumAmount = 21});
  // Rifle already holds row 1, so the record goes there and row 3 stays free. The amount is the
  // sum of both fields: 30 + 60 = 90, as 3 + 21 = 24 for the shotgun.
  list->ItemUIControl(
      {.itemName = "Rifle", .itemUseConsumableAmount = 30, .itemAdjustConsumableSumAmount = 60});
  EXPECT_EQ(Shown(1, "Name"), "Rifle");
  EXPECT_EQ(Shown(1, "Amount"), "90");
  EXPECT_EQ(Shown(2, "Name"), "Shotgun");
  EXPECT_EQ(Shown(2, "Amount"), "24");
  EXPECT_FALSE(Showing(3));

  list->ItemUIControl({});
  EXPECT_FALSE(Showing(3)) << "a record without a name";
}

TEST_F(Prototypes, TheLookUpsFindTheNamedEntryAndMarkOneCurrent) {
  using namespace InventoryItemInfoManager;
  EXPECT_FALSE(HasInventoryInfo("Rifle")) << "without a list";
  EXPECT_EQ(GetInventoryCurrentItem(), nullptr);

  const Ref<CharacterItemInventoryManager> manager =
      Build("{CharacterItemInventoryManager: {}}")->Get<CharacterItemInventoryManager>();
  manager->characterItemInventory = {{.itemName = "Rifle"}, {.itemName = "Axe", .isCurrentItem = true}};
  EXPECT_TRUE(HasInventoryInfo("Rifle"));
  EXPECT_FALSE(HasInventoryInfo("Shotgun"));
  EXPECT_EQ(GetInventoryCurrentItem()->itemName, "Axe");
  EXPECT_EQ(GetInventoryMainInfoByCategory(CharacterWeaponCategory::Shotgun), nullptr);
  EXPECT_FALSE(GetItem("Shotgun"));

  // Marking one entry must clear the mark on the other, or two would count as current.
  SetCharacterInventoryCurrentItem("Rifle");
  EXPECT_TRUE(manager->characterItemInventory[0].isCurrentItem);
  EXPECT_FALSE(manager->characterItemInventory[1].isCurrentItem);
  // Compares addresses: the look-up returns the manager's own entry, not a copy.
  EXPECT_EQ(GetInventoryMainInfo("Axe"), &manager->characterItemInventory[1]);
}

}  // namespace
}  // namespace Korvan
