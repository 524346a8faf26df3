#pragma once

#include "engine/physics/collider.h"

namespace Korvan {

// Refills every carried weapon, for free.
class FillBulletsSystem : public Component {
 public:
  // The own character has entered a zone, or has left it.
  static inline Event<bool> TriggerAreaEvent;

  void BuyAllConsumableItem();
};

// On a trigger.
class FillBulletArea : public Component, public ContactListener {
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override { SetInside(false); }
  void SetInside(bool inside);

  bool isTrigger = false;
};

// Offers the refill once for each visit to a zone.
class FillBulletUI : public Component {
 public:
  static void Describe(Type<FillBulletUI>& type);

  void FillBullets();
  void Wake() override;

 private:
  Ref<Object> fillButton;
  Ref<FillBulletsSystem> fillBulletsSystem;
};

}  // namespace Korvan
