#pragma once

#include "services/controller/health/attributes.h"
#include "services/controller/items/item_id.h"

namespace Korvan {

class Item;
class Slider;

// A piece of HUD that watches one character.
class CharacterMonitor : public Component {
 public:
  static void Describe(Type<CharacterMonitor>& type);

  Ref<Object> Character() const { return character; }
  // Leaves the one before. An override calls this one.
  virtual void OnAttachCharacter(Ref<Object> value) { character = value; }

  // An override calls this one.
  void Start() override;

 protected:
  // Follows the camera's character by itself.
  bool attachToCamera = true;

 private:
  Ref<Object> character;
};

// Hears the attached character's inventory. It attaches only when told to.
class ItemMonitor : public CharacterMonitor {
 public:
  ItemMonitor() { attachToCamera = false; }

  void OnAttachCharacter(Ref<Object> value) override;

 protected:
  // Starts or stops hearing the two events with counts. Attaching starts it.
  void HearCounts(bool hear);

  virtual void OnPickupItemIdentifier(const ItemId&, int /*amount*/, bool /*immediate*/,
                                      bool /*forceEquip*/) {}
  virtual void OnUpdateDominantItem(Ref<Item>, bool /*dominant*/) {}
  virtual void OnUseConsumableItemIdentifier(Ref<Item>, const ItemId&, int /*loaded*/) {}
  virtual void OnAdjustItemIdentifierAmount(const ItemId&, int /*amount*/) {}
  virtual void OnEquipItem(Ref<Item>, int /*slot*/) {}
  // Also when the item is removed.
  virtual void OnUnequipItem(Ref<Item>, int /*slot*/) {}

 private:
  void Hear(auto& event, auto handler, bool hear);
  void HearItems(bool hear);
};

// Shows one attribute of the character, on a slider if it is given one.
class AttributeMonitor : public CharacterMonitor {
 public:
  static void Describe(Type<AttributeMonitor>& type);

  void OnAttachCharacter(Ref<Object> value) override;

 protected:
  // On attaching, and after every update of the attribute.
  virtual void OnUpdateValue(const Attribute& attribute);

 private:
  Attribute* Watched() const;

  std::string attributeName = "Health";
  Ref<Slider> slider;
};

}  // namespace Korvan
