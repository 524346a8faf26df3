#pragma once

#include "services/rooms/network_view.h"

namespace Korvan {

class Collider;

// Added to every character of a match. It shows whose side the character is on, and takes the own one through
// death and respawn.
class DeathMatchCharacter : public Component {
 public:
  void Start() override;

 private:
  void StartOwn();
  void SetViewId();
  void SetOutline(bool teamMate);
  void OnDamage(float amount, Vec3 position, Vec3 force, Ref<Object> attacker, Ref<Collider> collider);
  void Respawner();

  Ref<NetworkView> phView;
  bool dead = false;
};

namespace Systems::DeathMatch {

// Turns the own character's death into the match's counts: only the victim's client writes them.
class DeathMatchPlayerInteractions : public Component {
 public:
  void Wake() override;
};

}  // namespace Systems::DeathMatch
}  // namespace Korvan
