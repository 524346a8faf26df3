#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "services/controller/monitors/monitors.h"

namespace Korvan {

class HealthAbility;
class Image;

// The health as a number, on the scale that players see.
class HealthAttributeMonitor : public AttributeMonitor {
 public:
  KORVAN_FIELDS_AFTER(AttributeMonitor, text)

 private:
  void OnUpdateValue(const Attribute& attribute) override;

  Ref<Text> text;
};

// On a button: holding it to the end uses a health item, and letting go uses none.
class CharacterHealthAnimation : public Component, public PointerHandler {
 public:
  static void Describe(Type<CharacterHealthAnimation>& type);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { GiveUp(); }

  void Wake() override { tempTime = time; }
  void Update() override;
  void OnDisable() override { GiveUp(); }

 private:
  void GiveUp();
  void EndHold();

  // Its fill shows the time left.
  Ref<Image> fillImage;
  // Seconds left, and of a whole hold.
  float time = 5, tempTime = 5;
  bool isUse = false;
  Ref<HealthAbility> healthAbility;
};

}  // namespace Korvan
