/*
 * When the own character enters the trigger, asks each target on this object whether it can
 * interact, and if so lets it.
 */
#include "services/controller/interactable.h"

#include "services/controller/movement/locomotion.h"

namespace Korvan {

void Interactable::OnTriggerEnter(Collider& other) {
  const Ref<Locomotion> character = Locomotion::OwnerOf(other);
  if (!character) return;
  for (const Ref<InteractTarget>& target : Self().GetAll<InteractTarget>()) {
    if (target->CanInteract(character->Self())) target->Interact(character->Self());
  }
}

}  // namespace Korvan
