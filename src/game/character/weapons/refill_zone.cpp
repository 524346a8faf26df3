/*
 * A zone trigger reports entering and leaving through one shared event, and the button shows or
 * hides with it. Pressing the button tops up every carried item but the fists through the slot
 * manager, then hides the button until an event shows it again.
 */
#include "game/character/weapons/refill_zone.h"

#include "engine/audio/audio.h"
#include "game/character/weapons/slot_manager.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

void FillBulletsSystem::BuyAllConsumableItem() {
  CharacterWeaponSlotManager& slots = *CharacterWeaponSlotManager::Instance();
  for (CharacterWeaponSlotInfo& record : slots.itemInfoList) {
    Log::Info("<color=red>**************** DOLDURMA BAŞLATILIYOR ***************</color>");
    if (!record.itemInfo->IsFists()) slots.Refill(record);
  }
}

void FillBulletArea::OnTriggerEnter(Collider& other) {
  if (Locomotion::OwnerOf(other)) SetInside(true);
}

void FillBulletArea::OnTriggerExit(Collider& other) {
  if (Locomotion::OwnerOf(other)) SetInside(false);
}

void FillBulletArea::SetInside(bool inside) {
  // std::exchange stores the new state and yields the old one, so only a real change raises the
  // event. Leaving and then being disabled goes true, false, false and reports one exit.
  if (std::exchange(isTrigger, inside) != inside) FillBulletsSystem::TriggerAreaEvent(inside);
}

void FillBulletUI::Describe(Type<FillBulletUI>& type) {
  using Self = FillBulletUI;
  KORVAN_FIELD_LIST(type, fillButton, fillBulletsSystem)
  type.Operation("FillBullets", &Self::FillBullets);
}

void FillBulletUI::Wake() {
  FillBulletsSystem::TriggerAreaEvent.Add(this, [this](bool inside) {
    if (fillButton) fillButton->SetActive(inside);
  });
}

void FillBulletUI::FillBullets() {
  fillBulletsSystem->BuyAllConsumableItem();
  Audio::Play("sounds/pickup");
  fillButton->SetActive(false);
}

}  // namespace Korvan
