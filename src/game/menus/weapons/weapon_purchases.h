#pragma once

#include <string>

#include "game/character/definitions/balance.h"
#include "game/menus/widgets/money.h"

namespace Korvan {

class MenuCharacterItemUI;

// How far one character has come with one weapon: it is crafted from metal parts first, and then bought.
enum class WeaponProgress { NotCrafted, Crafted, Owned };
// Throws unless the player owns the character.
WeaponProgress ProgressWith(const std::string& character, const std::string& weapon);

// The weapon shop's prices and its two questions.
class MenuCharacterItemCraftBuyManager : public Component {
 public:
  static BalanceTable<Korvan::CharacterWeaponPriceInfo> CharacterWeaponPriceInfo;
  static Price CraftPriceOf(const std::string& weapon);
  static Price PriceOf(const std::string& weapon);

  static void Describe(Type<MenuCharacterItemCraftBuyManager>& type);

  void OpenCraftPanel(Ref<MenuCharacterItemUI> ui, const std::string& chName);
  void OpenBuyPanel(Ref<MenuCharacterItemUI> ui, const std::string& chName);
  // Each closes its panel, and charges nothing unless that is the weapon's next step.
  void CraftWeapon();
  void BuyWeapon();

 private:
  bool WeaponIs(WeaponProgress progress) const;

  Ref<Object> craftPanel, buyPanel;
  Ref<MenuCharacterItemUI> currentUI;
  std::string characterName;
  Ref<Text> craftPriceText;
  Ref<Image> weaponImageInCraftPanel, weaponImageInBuyPanel;
  PriceTag priceTag;
};

}  // namespace Korvan
