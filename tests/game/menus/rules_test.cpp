/*
 * Checks the menus' rules on slot access, weapon data and payment. The first two tests read
 * functions and tables directly; the last builds the weapon shop, chooses a weapon through a row
 * and confirms crafting and buying while watching the balances.
 */
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/character_test.h"
#include "game/character/definitions/items.h"
#include "game/menus/characters/slot_access.h"
#include "game/menus/module.h"
#include "game/menus/weapons/weapon_purchases.h"
#include "game/menus/weapons/weapon_shop.h"
#include "game/menus/widgets/pictures.h"

namespace Korvan {
namespace {

using Menus = CharacterTest;

TEST_F(Menus, SlotsOpenByLevelAndByTheBaseWeapon) {
  using enum SlotAccess;
  using enum CharacterItemSlotMainCategory;
  // In these cases the base weapon's slot is open from the start, and the other two open at levels
  // 5 and 10. With None as base, nothing is open at 9 and everything is at 10. Slot3 at level 6
  // reports its second slot as Closed, not FromLevel10.
  const struct {
    CharacterItemSlotMainCategory base;
    int level;
    std::array<SlotAccess, 3> access;
  } cases[] = {
      {Slot1, 4, {Open, FromLevel5, FromLevel10}}, {Slot1, 5, {Open, Open, FromLevel10}},
      {Slot2, 1, {FromLevel5, Open, FromLevel10}}, {Slot2, 9, {Open, Open, FromLevel10}},
      {Slot3, 4, {FromLevel5, FromLevel10, Open}}, {Slot3, 6, {Open, Closed, Open}},
      {None, 9, {Closed, Closed, Closed}},         {None, 10, {Open, Open, Open}},
  };
  for (const auto& [base, level, access] : cases) {
    EXPECT_EQ(AccessToSlots(base, level), access) << EnumName(base) << " at level " << level;
  }
}

TEST_F(Menus, EveryWeaponOfASlotHasAPriceAPictureAndAWidthThatFits) {
  for (const auto& [weapon, item] : CharacterItemManager::Instance()->itemInfo) {
    // Items without a base slot are passed over, so they may lack a price or picture.
    if (item.m_itemBaseSlotCategory == CharacterItemSlotMainCategory::None) continue;
    EXPECT_TRUE(MenuCharacterItemCraftBuyManager::CharacterWeaponPriceInfo.Contains(weapon)) << weapon;
    EXPECT_TRUE(WeaponPicture(weapon) && WeaponPicture(item.m_itemMenuImagePath)) << weapon;
    EXPECT_THAT(item.imageCellCount, testing::AnyOf(1, 2, 3)) << weapon;
  }
}

TEST_F(Menus, AWeaponIsPaidForOnlyAtItsNextStep) {
  // The fixture is plain CharacterTest, so the one test that builds menu objects installs them
  // itself.
  InstallOnce(InstallMenus);
  const std::string alex = "Character_Alex";
  Saved().AddNewCharacter(alex);
  Database::Cash = 10'000;
  Database::CharacterMetalPart = 120;
  const auto shop = Build("{use: menu/weapons/shop}")->Get<MenuCharacterItemCraftBuyManager>();
  const auto row = Build("{use: menu/weapons/shop_row}")->Get<MenuCharacterItemUI>();
  shop->Get<MenuCharacterItemManager>()->OpenItemUI("Slot1", alex);
  // Takes the step as a member pointer, so craft and buy are confirmed and read back the same way:
  // metal first, then cash.
  const auto leftAfter = [&](void (MenuCharacterItemCraftBuyManager::*confirm)()) {
    (*shop.*confirm)();
    return std::pair(Database::CharacterMetalPart.Get(), Database::Cash.Get());
  };
  const auto craft = &MenuCharacterItemCraftBuyManager::CraftWeapon;
  const auto buy = &MenuCharacterItemCraftBuyManager::BuyWeapon;
  EXPECT_EQ(leftAfter(craft), std::pair(120, 10'000)) << "nothing is chosen";

  row->Load("RuntimeAssaultRifle_01", true);
  shop->OpenCraftPanel(row, alex);
  EXPECT_EQ(leftAfter(buy), std::pair(120, 10'000)) << "it is not crafted";
  // Crafting takes 50 metal once, 120 to 70, and buying takes 3,300 cash once, 10,000 to 6,700;
  // the repeat of either step must be free.
  for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(leftAfter(craft), std::pair(70, 10'000));
  for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(leftAfter(buy), std::pair(70, 6'700));

  row->Load("RuntimePistol_01", true);
  EXPECT_EQ(leftAfter(craft), std::pair(70, 6'700)) << "he has it from the start";
}

}  // namespace
}  // namespace Korvan
