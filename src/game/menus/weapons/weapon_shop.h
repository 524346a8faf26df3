#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Button;
class Image;
class MenuCharacterItemCraftBuyManager;
class ScrollView;
class Slider;
class Template;
class Text;

enum class MenuCharacterItemUpdateType { ItemCrafted, ItemBuyed };

// One weapon in the shop's list.
class MenuCharacterItemUI : public Component {
 public:
  static void Describe(Type<MenuCharacterItemUI>& type);

  void Load(const std::string& wName, bool isLock);
  void UnlockWeapon() { lockImage->SetActive(false); }
  void SetSelected(bool selected) { weaponSelectImage->SetActive(selected); }
  void ShowWeaponInfo();

  void Start() override;

  std::string weaponName;

 private:
  void ShowMetalParts();

  Ref<Image> weaponImage;
  Ref<Object> weaponSelectImage, lockImage;
  Ref<Text> metalPartText, weaponNameText;
  // How much of the craft cost the player has.
  Ref<Slider> weaponSlider;
};

// The weapons that one character lacks for one slot. It listens, so it sits outside its panel.
class MenuCharacterItemManager : public Component {
 public:
  static inline Event<Ref<MenuCharacterItemUI>> ClickedWeaponEvent;
  static inline Event<MenuCharacterItemUpdateType, Ref<MenuCharacterItemUI>> ItemUpdateEvent;

  static void Describe(Type<MenuCharacterItemManager>& type);

  void OpenItemUI(const std::string& itemType, const std::string& chName);
  void ResetItem();
  // For weapons that came another way while the shop was open.
  void RemoveOwnedWeapons();
  void OpenCraftPanel();
  void OpenBuyPanel();

  void Wake() override;

 private:
  void LoadItem(const std::string& weapon, bool locked);
  void Remove(Ref<MenuCharacterItemUI> row);
  void SelectFirst();
  void ShowItemDescriptions(Ref<MenuCharacterItemUI> row);
  void ShowItemDescriptionUI(const std::string& weapon);
  void ButtonControl();
  void OnItemUpdated(MenuCharacterItemUpdateType type, Ref<MenuCharacterItemUI> row);

  Ref<MenuCharacterItemCraftBuyManager> craftBuyManager;
  Ref<Object> itemMainPanel;
  std::string currentCharacter;

  Shared<Template> menuCharacterItemPrefab;
  Ref<ScrollView> menuCharacterItemShowScroll;
  std::vector<Ref<MenuCharacterItemUI>> weaponCurrentUI;
  Ref<MenuCharacterItemUI> currentWeaponUI;

  // All that tells of the selected weapon. An opening with nothing to sell hides it.
  Ref<Object> weaponPanel;
  Ref<Image> weaponMainImage;
  Ref<Text> weaponNameText, weaponInfoText;
  Ref<Button> weaponCraftButton, weaponBuyButton;
  Ref<Object> weaponBuyPriceGoldImage, weaponBuyPriceCashImage;
  Ref<Text> weaponBuyPriceText, weaponCraftPriceText;
  Ref<Object> weaponMagazineSliderPanel, weaponMagazineCountSliderPanel, weaponRangeSliderPanel;
  Ref<Slider> weaponMagazineCapacitySlider, weaponMagazineCountSlider, weaponRangeSlider, weaponDamageSlider,
      weaponRateOfFireSlider;
  Ref<Text> weaponMagazineCapacitySliderText, weaponMagazineCountSliderText, weaponRangeText,
      weaponDamageSliderText, weaponRateOfFireSliderText;
};

}  // namespace Korvan
