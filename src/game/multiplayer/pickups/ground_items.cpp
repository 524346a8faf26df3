/*
 * Lets the own character equip an item from the ground in two stages. Coming within the item's
 * sphere makes its trigger the controller's current one. Pressing equip releases that trigger,
 * which swaps the sphere for the pickup's own collider and leaves the rest to the item pickup. The
 * controller holds one trigger at a time, and leaving clears it.
 */
#include "game/multiplayer/pickups/ground_items.h"

#include "engine/core/log.h"
#include "game/character/match/character_info_controller.h"
#include "services/controller/items/item_pickup.h"
#include "services/rooms/network_view.h"

namespace Korvan {
namespace {

constexpr std::string_view kCapsuleTag = "CharacterCapsuleCollider";

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ItemPickUpController::Describe(Type<ItemPickUpController>& type) {
  using Self = ItemPickUpController;
  KORVAN_FIELD_LIST(type, equipItemButton, changeItemButton)
  type.Operation("EquipItem", &Self::EquipItem).Operation("ChangeItem", &Self::ChangeItem);
}

void ItemPickUpController::Wake() {
  if (instance && instance.Get() != this) return Destroy(Self());
  instance = this;
}

void ItemPickUpController::EquipItem() {
  if (!currentPickupTrigger || currentPickupTrigger->ItemName().empty()) return;
  Log::Info("Item envarterde yok.Item alınıyor...");
  // Released through the reference before that is cleared. Afterwards a second press finds no
  // trigger and does nothing.
  currentPickupTrigger->Release();
  currentPickupTrigger = {};
  HideButtons();
}

void ItemPickUpController::ChangeItem() {
  Log::Info("Item envarterde var.Önceki item silinip yenisi ekleniyor...");
}

bool ItemPickUpController::RemoveItem(const std::string&) { return false; }

void ItemPickUpController::HideButtons() {
  Show(equipItemButton, false);
  Show(changeItemButton, false);
}

void ItemPickupTrigger::Describe(Type<ItemPickupTrigger>& type) {
  using Self = ItemPickupTrigger;
  KORVAN_FIELD_LIST(type, itemName, pickUpItemCollider, itemPickup)
  type.Operation("ResetTrigger", &Self::ResetTrigger);
}

// The local player's character, or one that belongs to nobody's room.
bool ItemPickupTrigger::IsOwnCharacter(Collider& other) {
  const auto info = other.Self().GetInParents<CharacterInfoController>(Include::Inactive);
  if (!info) return false;
  const auto view = info->Self().Get<NetworkView>();
  return !view || view->IsMine();
}

// Null where the object has no sphere, which both callers check.
SphereCollider* ItemPickupTrigger::Approach() const { return Get<SphereCollider>().Get(); }

void ItemPickupTrigger::OnTriggerEnter(Collider& other) {
  // The tag lets in the character's capsule alone, so its other colliders do not count as an
  // approach.
  if (other.Self().tag != kCapsuleTag || !IsOwnCharacter(other)) return;
  triggerCollider = other;
  // The latest approach wins: with two items overlapping, the one entered second is equipped.
  if (const auto controller = ItemPickUpController::Instance()) controller->currentPickupTrigger = this;
  Log::Info("Item kontrolü gerçekleştiriliyor...");
}

void ItemPickupTrigger::OnTriggerExit(Collider& other) {
  if (!IsOwnCharacter(other)) return;
  const auto controller = ItemPickUpController::Instance();
  if (!controller) return;
  controller->currentPickupTrigger = {};
  controller->HideButtons();
}

// The reverse of Release: the sphere listens for an approach again, and the pickup's collider is
// off until the item is equipped.
void ItemPickupTrigger::ResetTrigger() {
  if (itemPickup) itemPickup->pickUpOnEnter = false;
  if (pickUpItemCollider) pickUpItemCollider->SetEnabled(false);
  if (auto* approach = Approach()) approach->SetEnabled(true);
}

void ItemPickupTrigger::Release() {
  if (auto* approach = Approach()) approach->SetEnabled(false);
  // Set ahead of enabling the collider, so that an enter brought about by enabling it already
  // finds the flag on.
  if (itemPickup) itemPickup->pickUpOnEnter = true;
  if (pickUpItemCollider) pickUpItemCollider->SetEnabled(true);
}

void ItemPickUpInteract::Describe(Type<ItemPickUpInteract>& type) {
  type.Operation("CollliderActive", &ItemPickUpInteract::CollliderActive);
}

void ItemPickUpInteract::CollliderActive() {
  if (const auto sphere = Get<SphereCollider>()) sphere->SetEnabled(true);
}

}  // namespace Korvan
