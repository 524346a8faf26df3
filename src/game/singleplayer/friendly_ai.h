#pragma once

#include "engine/core/component.h"

namespace Korvan {

class Animator;
class NavMeshAgent;

// A companion who walks after someone over the navigation mesh.
class FriendlyAI : public Component {
 public:
  static void Describe(Type<FriendlyAI>& type);

  void SetReference();
  // Heads for `player` now, and again every second.
  void UpdateDestination();
  void SetPlayerAsFollowTarget();
  // Still walks to the last destination.
  void CloseAI();

  void Start() override { SetReference(); }
  void Update() override;

  Ref<NavMeshAgent> agent;
  Ref<Animator> animator;
  Ref<Object> player;
};

}  // namespace Korvan
