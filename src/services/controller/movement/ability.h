#pragma once

#include <string>

#include "services/controller/effects.h"

namespace Korvan {

class Locomotion;

// Something a character is doing or not, on the object with its Locomotion. Much of what one does is data,
// so a subclass may be empty. Disabling it stops it.
class Ability : public Component {
 public:
  static void Describe(Type<Ability>& type);

  bool IsActive() const { return active; }
  // Refused while it is disabled or already active.
  bool TryStart(bool ignorePriority = false, bool ignoreStartCheck = false);
  bool TryStop(bool forced = false);
  void Toggle();

  void OnDisable() override { TryStop(true); }

  // For listeners to tell abilities apart.
  std::string stateName;
  // Starting stops the abilities of a lower priority, which then refuse to start.
  int priority = 0;
  // The rest hold while it is active. The first is a bool of the animator.
  std::string pose;
  // As shares of the usual.
  float speed = 1, height = 1;
  bool blocksInput = false;
  bool putsWeaponAway = false;

 protected:
  virtual bool CanStart() const { return true; }
  virtual bool CanStop() const { return true; }
  virtual void OnStarted() {}
  virtual void OnStopped() {}

  Locomotion& Character() const;
  // Active, and not merely shown so on a remote copy.
  bool IsRunningHere() const;
  bool IsOutranked() const;

 private:
  friend class Locomotion;
  void SetActive(bool value);

  Cue startCue, stopCue;
  mutable Ref<Locomotion> locomotion;
  bool active = false;
};

}  // namespace Korvan
