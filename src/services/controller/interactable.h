#pragma once

#include "engine/physics/collider.h"

namespace Korvan {

// A component that also derives from this answers the Interactable on its object.
class InteractTarget {
 public:
  virtual bool CanInteract(Ref<Object> character) = 0;
  virtual void Interact(Ref<Object> character) = 0;

 protected:
  ~InteractTarget() = default;
};

// On a trigger: the own character interacts with the targets on this object by walking in.
class Interactable : public Component, public ContactListener {
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Korvan
