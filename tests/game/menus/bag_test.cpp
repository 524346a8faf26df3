/*
 * Tests the bag of usable items through the same calls that its buttons make. A test first sets
 * the stored counts and then opens the bag, which packs the kinds in stock into five cells. From
 * there a tap selects a cell, the confirmation panel asks, and the answer changes the counts and
 * the energy of the character. The checks read which objects are active, which kind each cell
 * holds and what is left in the database.
 */
#include "game/menus/bag/bag.h"

#include "engine/ui/ui.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/character_test.h"
#include "game/character/energy/energy.h"
#include "game/menus/hooks.h"
#include "game/menus/module.h"

namespace Korvan {
namespace {

using Kind = CharacterUsableItemType;
const std::string kAlex = "Character_Alex";

// The bag as the inventory places it, beside the arrow of its button, for Alex.
class Bag : public CharacterTest {
 protected:
  // The record is added before its name is made the current one, so that the name always points to
  // a record.
  Bag() {
    InstallOnce(InstallMenus);
    Saved().AddNewCharacter(kAlex);
    Saved().characterInfos.CurrentCharacterName = kAlex;
  }
  // One test connects a callback that refers to a local counter. Clearing the hook here also keeps
  // it from changing what lock picks do in later tests.
  ~Bag() override { MenusHooks::OpenLockPickConfirm.Connect({}); }

  // Counts have to be set before this call, since the cells are filled on opening. The energy is
  // stored before its manager is built.
  void Open(int energy = 5) {
    Database::CharacterEnergyInfo = {{kAlex, {energy, 100}}};
    Database::LastDay = DateTime::UtcNow();
    energyManager = Build("{CharacterEnergyTestManager: {}}")->Get<CharacterEnergyTestManager>();
    root = Build(R"(
      name: Test
      children: [{use: ui/canvas, children: [{name: BagArrow, active: false}, {use: menu/bag/bag}]}]
    )");
    // Lets the new objects start without any time passing. This has to come before the toggle,
    // which needs the manager's instance.
    World::Step(0);
    Manager()->InventoryOnOff();
  }

  Ref<MenuUsableItemInventoryManager> Manager() const { return MenuUsableItemInventoryManager::Instance(); }
  Ref<MenuUsableItemConfirmPanel> Confirmation() const {
    return root->FindDescendant("Bag")->Get<MenuUsableItemConfirmPanel>();
  }
  Ref<MenuUsableItemCellInfo> Cell(int number) const {
    return root->FindDescendant("Cell" + std::to_string(number))->Get<MenuUsableItemCellInfo>();
  }
  bool Shows(const std::string& path) const { return root->FindDescendant(path)->IsActive(); }
  std::string CountIn(int number) const {
    return root->FindDescendant("Cell" + std::to_string(number) + "/Amount")->Get<Text>()->GetText();
  }
  // In cell order, so index 0 is Cell1 and index 4 is Cell5.
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (int number = 1; number <= 5; ++number) kinds.push_back(Cell(number)->Kind());
    return kinds;
  }
  int Energy() const { return energyManager->DBInfo(kAlex).energyAmount; }
  // A tap on the cell, then on the bag's USE and the question's USE.
  void Use(int number) {
    // Needs a cell that is not selected yet, because a tap on a selected one lets it go.
    Cell(number)->CellClick();
    Confirmation()->LoadConfirm();
    Confirmation()->UseItem();
  }

  Ref<CharacterEnergyTestManager> energyManager;
  Ref<Object> root;
};

TEST_F(Bag, PacksTheKindsThePlayerHasFromTheFirstCell) {
  Database::CharacterFood = 2;
  Database::CharacterMedicine = 1;
  Database::CharacterMetalPart = 40;
  Open();
  EXPECT_TRUE(Shows("Bag/Panel"));
  EXPECT_TRUE(Shows("BagArrow"));
  // The cells follow a fixed order of kinds, and a kind without stock takes no cell.
  EXPECT_EQ(Kinds(), (std::vector{Kind::Food, Kind::Medicine, Kind::MetalPart, Kind::None, Kind::None}));
  EXPECT_EQ(CountIn(1), "2");
  EXPECT_EQ(CountIn(3), "40");
  EXPECT_FALSE(Shows("Cell4/Amount"));
  EXPECT_FALSE(Shows("Cell4/Food") || Shows("Cell4/MetalPart")) << "a free cell shows nothing";
  EXPECT_TRUE(Shows("Cell2/Medicine"));
  EXPECT_FALSE(Shows("Cell2/Food"));
  EXPECT_FALSE(root->FindDescendant("Cell4")->Get<Button>()->Interactable());

  Manager()->InventoryOnOff();
  EXPECT_FALSE(Shows("Bag/Panel"));
  EXPECT_FALSE(Shows("BagArrow"));
  // Counts changed elsewhere show at the next opening.
  Database::LockPick = 3;
  Database::CharacterFood = 0;
  Manager()->InventoryOnOff();
  // Without food the medicine moves up to the first cell, and the lock picks come in behind the
  // metal parts. The bag is packed afresh at each opening.
  EXPECT_EQ(Kinds(), (std::vector{Kind::Medicine, Kind::MetalPart, Kind::LockPick, Kind::None, Kind::None}));
}

TEST_F(Bag, ATapChoosesACellAndASecondLetsGo) {
  Database::CharacterFood = 1;
  Database::CharacterMetalPart = 5;
  Open();
  EXPECT_FALSE(Shows("Information/Use"));
  Cell(1)->CellClick();
  EXPECT_TRUE(Shows("Cell1/Frame"));
  EXPECT_TRUE(Shows("Information/Use"));
  EXPECT_EQ(Manager()->CurrentType(), Kind::Food);

  // Choosing another cell moves the frame there, so one cell at most is selected. Metal parts can
  // be selected but not used, and a hint takes the place of the button.
  Cell(2)->CellClick();
  EXPECT_FALSE(Shows("Cell1/Frame"));
  EXPECT_TRUE(Shows("Cell2/Frame"));
  EXPECT_FALSE(Shows("Information/Use")) << "metal parts are only shown";
  EXPECT_EQ(root->FindDescendant("Information/Hint")->Get<Text>()->GetText(),
            "Metal parts are spent in the weapon shops.");

  Cell(2)->CellClick();
  EXPECT_FALSE(Shows("Cell2/Frame"));
  EXPECT_EQ(Manager()->CurrentType(), Kind::None);

  // Closes the bag with the food selected and opens it again.
  Cell(1)->CellClick();
  Manager()->InventoryOnOff();
  Manager()->InventoryOnOff();
  EXPECT_FALSE(Shows("Cell1/Frame")) << "a selection does not outlive the bag";
  EXPECT_FALSE(Shows("Information/Use"));
}

TEST_F(Bag, FoodFillsUpToTheMaximumAndAdrenalineGoesBeyond) {
  Database::CharacterFood = 1;
  Database::CharacterAdrenaline = 1;
  // Starts below the maximum of 5, so that the food has something to fill.
  Open(2);
  Cell(1)->CellClick();
  // The question takes the place of the information and shows the selected kind and its count. The
  // cells are locked meanwhile, so the selection cannot change under it.
  Confirmation()->LoadConfirm();
  EXPECT_TRUE(Shows("Confirmation"));
  EXPECT_FALSE(Shows("Information"));
  EXPECT_TRUE(Shows("Confirmation/Food"));
  EXPECT_FALSE(Shows("Confirmation/Adrenaline"));
  EXPECT_EQ(root->FindDescendant("Confirmation/Amount")->Get<Text>()->GetText(), "1");
  EXPECT_FALSE(root->FindDescendant("Cells")->Get<Group>()->Interactable())
      << "the question is about the food";

  Confirmation()->UseItem();
  EXPECT_EQ(Energy(), 5);
  EXPECT_EQ(Database::CharacterFood, 0);
  EXPECT_TRUE(Shows("Information"));
  EXPECT_FALSE(Shows("Information/Use"));
  EXPECT_TRUE(root->FindDescendant("Cells")->Get<Group>()->Interactable());
  EXPECT_EQ(Kinds().front(), Kind::Adrenaline) << "the last food leaves its cell";

  // The same cell as before, but the bag has been repacked and it now holds the adrenaline. This
  // adds 15 to the 5, well beyond the maximum at which food stops.
  Use(1);
  EXPECT_EQ(Energy(), 20);
  EXPECT_EQ(Database::CharacterAdrenaline, 0);
  EXPECT_EQ(Kinds().front(), Kind::None);
}

TEST_F(Bag, FoodIsSpentAtFullEnergyButNotWhenTheQuestionIsDeclined) {
  Database::CharacterFood = 2;
  Open(5);
  Cell(1)->CellClick();
  Confirmation()->LoadConfirm();
  Confirmation()->DontUseButton();
  EXPECT_EQ(Database::CharacterFood, 2);
  EXPECT_FALSE(Shows("Confirmation"));
  EXPECT_TRUE(Shows("Cell1/Frame")) << "still chosen";

  // Works without another tap, because declining kept the selection. The energy is full at 5 and
  // stays there, yet one of the two foods is spent.
  Confirmation()->LoadConfirm();
  Confirmation()->UseItem();
  EXPECT_EQ(Energy(), 5);
  EXPECT_EQ(Database::CharacterFood, 1);
}

// Whether lock picks can be used depends on the hook being connected. Without it there is just the
// hint. With it, the button opens the other screen and closes the bag, with no question and
// without spending any.
TEST_F(Bag, ALockPickSaysWhatItIsForUntilThereIsALockPickScreen) {
  Database::LockPick = 2;
  Open();
  Cell(1)->CellClick();
  EXPECT_FALSE(Shows("Information/Use"));
  EXPECT_EQ(root->FindDescendant("Information/Hint")->Get<Text>()->GetText(), "Lock picks open loot boxes.");

  int opened = 0;
  MenusHooks::OpenLockPickConfirm.Connect([&] { ++opened; });
  // Closes and reopens the bag, which drops the earlier selection, so that the next tap selects
  // the cell again.
  Manager()->InventoryOnOff();
  Manager()->InventoryOnOff();
  Cell(1)->CellClick();
  EXPECT_TRUE(Shows("Information/Use"));
  Confirmation()->LoadConfirm();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Shows("Bag/Panel"));
  EXPECT_FALSE(Shows("Confirmation"));
  EXPECT_EQ(Database::LockPick, 2) << "the lock-pick screen spends them";
}

// An amount of 0 takes no cell. Food gets the free second cell, while medicine is rewritten where
// it is. When medicine then drops to 0, its cell becomes free and the food does not move up.
TEST_F(Bag, AnAmountGoesToTheCellOfItsKindOrToTheFirstFreeOne) {
  Database::CharacterMedicine = 1;
  Open();
  Manager()->MetalPartControl(0);
  EXPECT_EQ(Kinds()[1], Kind::None) << "nothing to show";
  Manager()->FoodControl(4);
  Manager()->MedicineControl(7);
  EXPECT_EQ(Kinds(), (std::vector{Kind::Medicine, Kind::Food, Kind::None, Kind::None, Kind::None}));
  EXPECT_EQ(CountIn(1), "7");
  Manager()->MedicineControl(0);
  EXPECT_EQ(Kinds().front(), Kind::None);

  // Each call adds one to the stored count, while the removal takes both at once.
  Manager()->SetUsableItem(Kind::LockPick);
  Manager()->SetUsableItem(Kind::LockPick);
  EXPECT_EQ(Database::LockPick, 2);
  Manager()->RemoveUsableItemCount(Kind::LockPick);
  EXPECT_EQ(Database::LockPick, 0);
}

}  // namespace
}  // namespace Korvan
