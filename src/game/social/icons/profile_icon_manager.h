#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/shell/singleton.h"

namespace Korvan {

class Button;
class Image;
class Sprite;
class Template;
class Text;

// Asks whether to buy an icon.
class ProfilleDialogBox : public Component {
 public:
  static void Describe(Type<ProfilleDialogBox>& type);

  void ShowDialogBox(const std::string& id, bool isGold, float price);

 private:
  Ref<Image> priceIcon, profileIcon;
  Ref<Text> priceText;
  Shared<Sprite> goldIcon, cashIcon;
};

// The profile icon shop: lists the icons, selects an owned one and sells the others.
class ProfileIconManager : public SingletonBehaviour<ProfileIconManager> {
 public:
  static void Describe(Type<ProfileIconManager>& type);

  // What an icon costs, and in what: gold when it has a gold price. Nothing for an unknown id.
  struct IconPrice {
    bool isGold = false;
    float price = 0;
  };
  static IconPrice PriceOf(std::string_view id);
  // The object's name for the k-th icon.
  static std::string IconName(int k);

  void OnEnable() override;
  void Start() override;
  void ClosePanel();

  void Load();
  void ShowIcon(const std::string& id, Ref<Object> icon);
  void AreUSure();
  void BuyButton();
  void SelectButton();
  void IconControl();
  void DestroyProfileIcon();
  void CurrentIconControl();
  void IconButtonControl(const Ref<Object>& shown);
  void IconPriceControl();

 private:
  Routine BuildIcons();
  Ref<Object> MakeIcon(int k);
  void MarkSelected(const Ref<Object>& icon, bool selected) const;
  void ShowOwned(const Ref<Object>& icon, bool owned) const;
  void RefreshProfileView() const;
  Shared<Sprite> SpriteOf(const std::string& id) const;
  Ref<ProfilleDialogBox> Dialog() const;

  std::string iconPath = "Sprites/CharacterSprites/";
  Shared<Template> iconTemplate;
  int selectIconIndex = 0;
  Ref<Object> iconParentUI, DefaultIconsParentUI;
  std::vector<Shared<Sprite>> icons;
  std::vector<Ref<Object>> iconUIObject;
  std::string currentIcon = "0", selectedIcon;
  Ref<Object> selectIconObject;
  bool iconBuyed = false, dvClubIcon = false;
  std::string iconState;
  Ref<Object> buyButton, selectButton, selectedButton, dvClubButton;
  std::vector<Ref<Object>> buttons;
  Ref<Image> topPanelIconImage, myProfileIconImage, topPanelIcon;
  Ref<Text> topPanelText;
  Color ownedColor, notOwnedColor;
  Ref<Text> priceText;
  Ref<Object> goldImage, cashImage;
  Color goldColor, cashColor;
  bool isGold = false;
  float price = 0;
  Shared<Sprite> goldSprite, cashSprite;
  // A shortage opens the menu's not-enough panel, which leads to the store.
  Ref<Object> waitingPanel, changeProfilePanel;
  Ref<Object> DialogBox;
};

}  // namespace Korvan
