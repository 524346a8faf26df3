#pragma once

#include <string>
#include <vector>

#include "game/character/definitions/kinds.h"
#include "game/character/scene_locator.h"

namespace Korvan {

class CameraController;
class CharacterItemInfo;

struct CharacterRuntimeCurrentSlotInfo {
  std::string itemName, slotName;
};

// A match's setup. It gives the own character the camera, the controls, its stats and its loadout.
class CharacterInfoTest : public FirstInstance<CharacterInfoTest> {
 public:
  // Whenever the own character is downed, dies or gets up.
  static inline Event<CharacterState> characterStateEvent;

  static void Describe(Type<CharacterInfoTest>& type);

  // Both fill what they set.
  void SetCharacterHealth();
  void SetCharacterDurability();

  // Each item calls this as it starts.
  void SetItemProperties(const Ref<CharacterItemInfo>& itemInfo);
  // With `force` it goes into the hand.
  void AddItemForSpecification(const std::string& itemName, bool force);
  // Between the weapons of the first two slots.
  void SetItem();
  void TestAmount(const std::string& itemName) const;

  // How many items the character began with, the fists among them.
  int LoadoutSize() const { return loadoutSize; }

  void Wake() override;

  std::string characterName;
  Ref<Object> characterObject;
  // What was last handed over or switched to.
  CharacterRuntimeCurrentSlotInfo currentSlotInfo;
  // In the order in which they started.
  std::vector<Ref<CharacterItemInfo>> currentItemInfoList;

 private:
  void SpawnCharacterEvent(const Ref<Object>& character);
  void GiveControl();
  void SetCharacterAbilities();
  void SetCharacterItemsControl();

  Ref<CameraController> Cam;
  Event<> onOwnDamage;
  CharacterComponents own;
  int loadoutSize = 0;
};

}  // namespace Korvan
