#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/shell/first_instance.h"

// The older character screen: a list of rows, a detail view with three ability bars on the older ability
// model, and the bars of the base weapon. Its purchases are in older_character_deals.h, its market in
// older_weapon_market.h.
namespace Korvan {

class Button;
class Image;
class Slider;
class Text;
class WeaponMarketController;

// What a row hands to the detail view.
struct CharacterDetailInfo {
  // Who owns it, in buyEd.
  static constexpr int kNotOwned = -1, kOwned = 0, kCurrent = 1;

  std::string charPhotoPath, charDataName, charName;
  int curXP = 0, tarXP = 0, level = 0;
  std::string charInfo;
  int Health = 0, Agile = 0, Resistant = 0;
  int buyEd = kNotOwned;
  KORVAN_FIELDS(charPhotoPath, charDataName, charName, curXP, tarXP, level, charInfo, Health, Agile,
                Resistant, buyEd)
};

// The older ability model: the definition's three values as shown, and the increment of an ability level. A
// level past either end of the table takes the nearest row.
namespace OlderAbilities {
int IncrementAt(int abilityLevel);
int LastIncrement();
}  // namespace OlderAbilities

// One character's row. Its object is named by the character's key.
class CharacterUIInfo : public Component {
 public:
  using CharacterShow = Event<CharacterDetailInfo>;
  static inline CharacterShow showCharacter;
  // Every row fills this one before it raises the event.
  static inline CharacterDetailInfo detailInfo;

  static void Describe(Type<CharacterUIInfo>& type);

  void Load();
  void Show();

  void Wake() override;
  void OnEnable() override { ShowEnergy(); }

  std::string characterName;
  int buyEdInfo = CharacterDetailInfo::kNotOwned;

 private:
  void ShowEnergy();

  Ref<Text> characterNameText, characterXpText, characterTargetXp, characterLevelText;
  int characterXpInt = 0, characterTargetInt = 0, characterLevelInt = 0;
  Ref<Slider> xpSlider;
  Ref<Image> charImage;
  Ref<Slider> energySlider;
  Ref<Text> energyText;
};

// Health, agile and resistance.
struct SliderInfo {
  Ref<Slider> sliderh, slidera, sliderr;
  Ref<Text> sliderhText, slideraText, sliderrText;
  KORVAN_FIELDS(sliderh, slidera, sliderr, sliderhText, slideraText, sliderrText)
};

struct characterSliderMainInfo {
  SliderInfo sliderCurrent, sliderUpgradeCurrent, sliderUpgradeNext;
  KORVAN_FIELDS(sliderCurrent, sliderUpgradeCurrent, sliderUpgradeNext)
};

// Switches between the character tab and the weapon tab of the detail view.
class CharacterInfoChanger : public Component {
 public:
  static void Describe(Type<CharacterInfoChanger>& type);

  void OpenChar() { Switch(true); }
  void OpenWea() { Switch(false); }

  Ref<Object> charTab, weaTab;

 private:
  void Switch(bool character);
};

// The list and the detail view.
class CharacterUIManager : public FirstInstance<CharacterUIManager> {
 public:
  static void Describe(Type<CharacterUIManager>& type);

  void Show(const CharacterDetailInfo& info);
  // Shows the row of that key again, as it is after a reload.
  void ShowRow(const std::string& key);
  void LoadAllRows();
  void UpgradeShow();
  void WeaponInfo();
  void openCharMainUI();
  void backButton();
  void HideBuyButton();

  void Wake() override;

  Ref<CharacterInfoChanger> cic;
  Ref<WeaponMarketController> wmc;
  CharacterDetailInfo cDIGeneral;
  int charAbLevel = 1;

 private:
  void ShowAbilities();
  void ShowActions();
  void ShowSlots();

  std::string path = "Sprites/CharacterSprites/";
  std::vector<Ref<CharacterUIInfo>> characterUIList;
  bool uiInfoBool = false;
  Ref<Object> mainUI, infoUI;
  Ref<Text> charDataName, charInfoText, charXpText, charTargetText, charLevelText;
  Ref<Slider> charXpSlider;
  Ref<Image> charPhoto;
  characterSliderMainInfo sliderReferances;
  Ref<Button> primaryButton, secondaryButton, granadeButton, dressButton, bagButton;

  // The base weapon.
  Ref<Text> weaponNameText;
  Ref<Image> weaponImage;
  Ref<Object> magCapPanel, magCountPanel, baseRangePanel;
  Ref<Slider> damageSlider, magCapSlider, magCountSlider, baseRangeSlider, rateFireSlider;
  Ref<Text> damageText, magCapText, magCountText, baseRangeText, rateFireText;
  int maxDamage = 500, maxMagCap = 400, maxMagCount = 20, maxBaseRange = 20, maxRateFire = 2;

  Ref<Object> chooseButton, buyButton, upgradeButton;
  // Where the scene has one: shown for the current character when it has no upgrade to buy.
  Ref<Object> selectedMark;
  Ref<Text> buyButtonPrice;
  Ref<Object> buyButtonPriceCashImage, buyButtonPriceGoldImage;

  int charAbPlusValue = 1, charAbNextValue = 1, charAbMaxValue = 1;
  float healthAbilityBase = 0, agileAbilityBase = 0, resAbilityBase = 0;
};

}  // namespace Korvan
