/*
 * Connects HUD pieces to the character that they watch. Start brings in the camera's character,
 * now and at each later change, and OnAttachCharacter moves the subscriptions from the old
 * character to the new one. Subscriptions are found through Character(), so the old ones must go
 * before the base class replaces it.
 */
#include "services/controller/monitors/monitors.h"

#include "engine/ui/slider.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/items/item_events.h"
#include "services/controller/scene_events.h"

namespace Korvan {

void CharacterMonitor::Describe(Type<CharacterMonitor>& type) {
  type.Field("attachToCamera", &CharacterMonitor::attachToCamera);
}

void CharacterMonitor::Start() {
  if (!attachToCamera) return;
  Events::OnCameraAttachCharacter.Add(this, &CharacterMonitor::OnAttachCharacter);
  const Ref<CameraController> camera = CameraController::Current();
  // The camera may have taken its character before this monitor began to listen, and that event
  // won't come again.
  if (camera && camera->Character()) OnAttachCharacter(camera->Character());
}

void ItemMonitor::OnAttachCharacter(Ref<Object> value) {
  // Must run while Character() is still the old one, or its events would go on arriving here.
  HearItems(false);
  CharacterMonitor::OnAttachCharacter(value);
  HearItems(true);
}

void ItemMonitor::Hear(auto& event, auto handler, bool hear) {
  if (!Character()) return;
  // Removing first, even in order to add, keeps one handler for each event however often hearing
  // is turned on.
  event.Of(Character()).Remove(this);
  if (hear) event.Of(Character()).Add(this, handler);
}

void ItemMonitor::HearCounts(bool hear) {
  Hear(Events::OnItemUseConsumableItemIdentifier, &ItemMonitor::OnUseConsumableItemIdentifier, hear);
  Hear(Events::OnInventoryAdjustItemIdentifierAmount, &ItemMonitor::OnAdjustItemIdentifierAmount, hear);
}

void ItemMonitor::HearItems(bool hear) {
  HearCounts(hear);
  Hear(Events::OnInventoryPickupItemIdentifier, &ItemMonitor::OnPickupItemIdentifier, hear);
  Hear(Events::OnItemUpdateDominantItem, &ItemMonitor::OnUpdateDominantItem, hear);
  Hear(Events::OnAbilityWillEquipItem, &ItemMonitor::OnEquipItem, hear);
  Hear(Events::OnAbilityUnequipItemComplete, &ItemMonitor::OnUnequipItem, hear);
  Hear(Events::OnInventoryRemoveItem, &ItemMonitor::OnUnequipItem, hear);
}

void AttributeMonitor::Describe(Type<AttributeMonitor>& type) {
  type.Base<CharacterMonitor>()
      .Field("attributeName", &AttributeMonitor::attributeName)
      .Field("slider", &AttributeMonitor::slider);
}

Attribute* AttributeMonitor::Watched() const {
  const auto attributes = Character() ? Character()->Get<AttributeManager>() : nullptr;
  return attributes ? attributes->Find(attributeName) : nullptr;
}

void AttributeMonitor::OnAttachCharacter(Ref<Object> value) {
  // Watched() looks in the current character, so this too must come before the change.
  if (Attribute* before = Watched()) before->updated.Remove(this);
  CharacterMonitor::OnAttachCharacter(value);
  Attribute* attribute = Watched();
  if (!attribute) return;
  attribute->updated.Add(this, [this, attribute] { OnUpdateValue(*attribute); });
  // Shows the present value at once, rather than at the next update.
  OnUpdateValue(*attribute);
}

void AttributeMonitor::OnUpdateValue(const Attribute& attribute) {
  // The share of the maximum is laid over the slider's own range: 25 of 100 on a slider from 10 to
  // 50 gives 20.
  if (slider)
    slider->SetValue(Lerp(slider->Min(), slider->Max(), InverseLerp(0, attribute.Max(), attribute.Value())));
}

}  // namespace Korvan
