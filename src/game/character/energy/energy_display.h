#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/backend/data/saved_records.h"
#include "game/character/hooks.h"

namespace Korvan {

class Button;
class CharacterEnergyTimer;
class Image;
class Slider;
class Text;

// The current character's energy in the menu's top bar, and the medicine's countdown while that runs.
class CharacterEnergyTopBarController : public Component {
 public:
  static void Describe(Type<CharacterEnergyTopBarController>& type);

  void Wake() override;
  void Start() override { ChangedCurrentCharacter(); }
  void Update() override;

 private:
  void UpdateCharacterListener(MenuCharacterUpdateType type, MenuCharacterInfo*);
  void EnergyChanged(const std::string& key);
  void ChangedCurrentCharacter();
  void UpdateSlider(const std::string& key);
  void ShowMedicine();

  Ref<Slider> energySlider;
  Ref<Text> energyText;
  Ref<Object> medicinePanel;
  Ref<Image> medicineBarImage;
  Ref<Text> medicineTimerText;

  Ref<CharacterEnergyTimer> timer;
  int shownSeconds = -1;
};

// What the next start costs the current character, on a button that leads to one: a unit, or none while
// medicine works.
class EnergyCost : public Component {
 public:
  static void Describe(Type<EnergyCost>& type);

  void Wake() override;
  void OnEnable() override;

 private:
  void Show();

  Ref<Text> amount;
  Ref<Object> energy, medicine;
  // For a button that starts again in the mode of the current scene.
  bool freeInTutorial = false;
};

// Opens when the energy gate is shut, and offers the ways to get some back.
class NotEnoughEnergyController : public Component {
 public:
  static void Describe(Type<NotEnoughEnergyController>& type);

  void OpenPanel();
  void ClosePanel();
  void ClickUsableItem(CharacterUsableItemType type);
  void UseButton();
  void WatchAdsButton();

  void Start() override;

 private:
  struct Offer {
    Ref<Button> button;
    Ref<Object> selectedImage;
    Ref<Text> amountText, itemInfoText;
    KORVAN_FIELDS(button, selectedImage, amountText, itemInfoText)
  };

  void LoadPanel();
  void SelectUsableItem(CharacterUsableItemType type);
  void TimerControl();
  void GetTimer();
  void CharacterEnergyUpdate();

  Ref<Object> notEnoughPanel, usableItemInformationPanel;
  Ref<Text> selectedItemInfoText, timerText;
  OrderedMap<CharacterUsableItemType, Offer> offers;

  CharacterUsableItemType selectedItemType = CharacterUsableItemType::None;
};

// Shows a plain panel when the energy gate is shut, and can put a button behind that gate.
class CharacterEnergyListener : public Component {
 public:
  static void Describe(Type<CharacterEnergyListener>& type);

  // Runs the button's handlers if the gate is open.
  void CharacterHasEnoguhEnergy(Ref<Button> button);

  void Start() override;

 private:
  void NotEnoughEnergyPanel();

  Ref<Object> notEnoughEnergyPanel;
};

}  // namespace Korvan
