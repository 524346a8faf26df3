#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/character/hooks.h"
#include "game/menus/widgets/money.h"

// What the older character screen buys and changes. Each acts on the character that the screen shows.
namespace Korvan {

class CameraController;
class Image;
class Text;
class CharacterMainManager;
class CharacterUIManager;
class WeaponMarketController;

// Buys and chooses characters.
class CharacterBuyController : public Component {
 public:
  static constexpr auto& changedCurrentCharacter = CharacterHooks::changedCurrentCharacter;

  static void Describe(Type<CharacterBuyController>& type);

  // Takes the shown character, for the operations below.
  void LoadCharacterName();
  // Asks whether to buy it.
  void OfferCharacter();
  // Charges nothing for a character that the player owns.
  void BuyCharacter();
  void ChooseCharacter();

 private:
  std::string characterName;
  Ref<CharacterUIManager> cum;
  Ref<CharacterMainManager> cmm;
  Ref<WeaponMarketController> wmc;
  Ref<Object> confirmPanel;
  Ref<Image> confirmPicture;
  Ref<Text> confirmName;
  PriceTag priceTag;
};

// Raises the current character's ability level, up to its experience level.
class CharacterUpgradeController : public Component {
 public:
  static void Describe(Type<CharacterUpgradeController>& type);

  // Asks whether to buy the next ability level, at its price.
  void OfferUpgrade();
  void BuyUpgrade();

 private:
  Ref<CharacterUIManager> cum;
  Ref<Object> upgradePanel;
  PriceTag priceTag;
};

// The model on the stage.
class CharacterMainManager : public Component {
 public:
  static void Describe(Type<CharacterMainManager>& type);

  // Makes it the current character; one that the player didn't own gets its record, which saves.
  static void AddInfo(const std::string& key);

  void UpdateRealCharacter(const std::string& key);
  // Chooses the default character on a first start, and places the current one.
  void LoadCharacter();
  void UpdateMiniUIInfo();

 private:
  std::string path;
  Ref<Object> stage, model;
  Ref<CameraController> cameraController;
  Ref<CharacterUIManager> cum;
};

}  // namespace Korvan
