#pragma once

#include <string>

#include "game/character/definitions/kinds.h"
#include "game/shell/first_instance.h"

namespace Korvan {

class Button;
class Image;
class Rect;
class Slider;
class Sprite;
class Text;
struct CharacterWeaponSlotInfo;

Shared<Sprite> HudPicture(std::string_view itemName);

// One slot's panel, or the health item's.
struct WeaponSlotUIInfo {
  static void Describe(Type<WeaponSlotUIInfo>& type);

  Ref<Text> uiWeaponAmountText;
  Ref<Image> uiWeaponImage;
  // The picture's size by the item's name; "Default" serves the others.
  OrderedMap<std::string, Ref<Rect>> uiWeaponImageReference;
  Ref<Object> uiWeaponSelected, whenEmpty;
  Ref<Object> meleeWeaponPanel;
  Ref<Slider> meleeWeaponSlider;
  Ref<Text> meleeWeaponDurabilityText;
  Ref<Button> useButton;
};

// Shows the carried weapons and the health items. The fists have no panel.
class CharacterWeaponUIManager : public FirstInstance<CharacterWeaponUIManager> {
 public:
  static void Describe(Type<CharacterWeaponUIManager>& type);

  void AddorChangeWeaponUIInfo(const std::string& itemName, const CharacterWeaponSlotInfo& record);
  void RemoveUI(const std::string& itemName);
  void SetCurrentWeapon(std::string_view slotName);

  void ChangeWeaponAmount(const std::string& itemName, int loaded, int reserve);
  // With what the weapon and the inventory hold now.
  void ChangeWeaponAmountByPickup(const std::string& itemName);
  void ChangeMeleeWeaponAmount(const std::string& itemName, int durability, int full);
  void ChangeHealthAmount(int count, int max);

 private:
  // Null for an item that goes into no slot.
  WeaponSlotUIInfo* PanelOf(const std::string& itemName);

  OrderedMap<CharacterItemSlotMainCategory, WeaponSlotUIInfo> weaponSlotUIList;
  WeaponSlotUIInfo healthUIInfo;
};

}  // namespace Korvan
