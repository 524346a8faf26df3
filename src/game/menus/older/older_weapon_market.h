#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/character/definitions/balance.h"
#include "game/menus/widgets/money.h"
#include "services/device/protected.h"

// The older character screen's weapon market. As in the weapon shop, a weapon is crafted from metal parts
// first, which lets its character buy it; but here every weapon costs the same.
namespace Korvan {

class Button;
class CharacterUIManager;
class Image;
class ScrollView;
class Slider;
class Template;
class Text;

struct WeaponPrice {
  Protected<int> weaponPrice;
  // True is gold.
  Protected<bool> goldOrCash;
  Protected<bool> isFree;
};

struct WeaponCraft {
  // In metal parts, whatever goldOrCash says.
  Protected<int> weaponCraft;
  Protected<bool> goldOrCash;
  Protected<bool> isFree;
};

namespace WeaponPriceInfo {
extern BalanceTable<WeaponPrice> weaponPriceInfo;
}
namespace WeaponCraftInfo {
extern BalanceTable<WeaponCraft> weaponCraftInfo;
}

// One weapon of the list.
class WeaponButtonInfo : public Component {
 public:
  static inline Event<Ref<WeaponButtonInfo>> wBClickEvent;

  static void Describe(Type<WeaponButtonInfo>& type);

  void Load(const std::string& key, const std::string& slot);
  void SetSelected(bool selected);
  void Show() { wBClickEvent(this); }

  std::string weaName, weaType;
  Ref<Object> weaSelectImage;

 private:
  Ref<Image> weaImage, weaPropertyImage;
  Ref<Text> weaNameText;
  Ref<Slider> weaSlider;
  std::string path = "Sprites/WeaponMenuSprites/";
};

// The weapons that the shown character lacks for one slot: "pri", "sec" or "gra".
class WeaponMarketController : public Component {
 public:
  static void Describe(Type<WeaponMarketController>& type);

  // Opens nothing for a character that the player doesn't own.
  void OpenWeaMarket(const std::string& weaType);
  void SelectWeapon(Ref<WeaponButtonInfo> row);
  // 0 cash, 1 gold, anything else metal parts.
  void NoMoney(int moneyType);
  void AfterCraft();
  void AfterBuy();
  void AfterBuyDelete(const std::string& weapon);
  void getCharDataName(const std::string& key) { charDataName = key; }

  void Wake() override;

  std::string charDataName;
  Ref<WeaponButtonInfo> currentWeapon;

 private:
  void ResetWeaponUI();
  void SortNotOwned();
  void OpenWeapon(const std::string& weapon);
  void LoadWeaponInfos(const std::string& weapon);
  void ShowButtons();

  Ref<Object> weaMarketPanel;
  Shared<Template> uiPrefab;
  Ref<Text> uiWeaName, uiWeaInfo;
  std::vector<std::string> weaponList, weaponSlot1List, weaponSlot2List, weaponSlot3List;
  std::vector<Ref<WeaponButtonInfo>> weaponUIList;
  // The lists of the three slots, and the one shown.
  Ref<Object> tmpTransform, slot1Transform, slot2Transform, slot3Transform;
  Ref<ScrollView> scrollItem;
  std::string shownSlot;
  // Shown while a weapon is selected.
  Ref<Object> detailPanel;
  Ref<Text> priceText, craftPriceText;
  Ref<Object> buyButtonPriceCashImage, buyButtonPriceGoldImage;
  Ref<Image> weaMainImage, weaMiniImage;
  Ref<Object> magCapPanel, magCountPanel, baseRangePanel;
  Ref<Slider> damageCurSli, magCapSli, magCountSli, baseRangeSli, rateFireSli;
  Ref<Text> damageCurText, magCapText, magCountText, baseRangeText, rateFireText;
  int maxDamage = 500, maxMagCap = 400, maxMagCount = 20, maxBaseRange = 20, maxRateFire = 2;
  int count = 0;
  Ref<Button> buyButton, craftButton;
  Ref<Image> eksikImage;
  Ref<Object> goStore;
  Ref<Text> eksikText;
  std::string path = "Sprites/WeaponMenuSprites/", iApppath = "Sprites/InApp/";
};

// The craft and buy questions, for the character of the last LoadCharacterName.
class WeaponBuyController : public Component {
 public:
  static void Describe(Type<WeaponBuyController>& type);

  // Takes the shown character and the selected weapon, and fills the questions about them.
  void LoadCharacterName();
  // Each charges nothing unless it is the selected weapon's next step.
  void CraftWeapon();
  void BuyWeapon();
  void ChooseWeapon();

 private:
  enum class Step { None, Craft, Buy };
  Step NextStep() const;

  Ref<CharacterUIManager> cum;
  Ref<WeaponMarketController> wmc;
  std::string characterName, wName;
  Ref<Text> cPrice;
  Ref<Object> craftPanel, buyPanel;
  Ref<Image> craftPicture, buyPicture;
  PriceTag buyPrice;
};

}  // namespace Korvan
