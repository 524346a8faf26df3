#pragma once

#include "engine/core/component.h"

namespace Korvan {

class Text;

// Gives the model on the stage the current character's stats.
class MenuCharacterPropertiesManager : public Component {
 public:
  // Again, after an upgrade.
  void GetCharacterInfo();

  void Wake() override;

 private:
  void SpawnCharacter(const Ref<Object>& ch);
  void SetCharacterAbilities();

  Ref<Object> characterObject;
};

// The name and level of whoever stands on the stage.
class StageNamePlate : public Component {
 public:
  static void Describe(Type<StageNamePlate>& type);

  void Wake() override;

 private:
  void Show();

  Ref<Text> nameText, levelText;
};

}  // namespace Korvan
