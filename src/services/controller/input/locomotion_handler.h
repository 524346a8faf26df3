#pragma once

#include "services/controller/input/player_input.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

// Turns the player's commands into movement and abilities, ahead of the frame's updates.
class LocomotionHandler : public Component {
 public:
  // A steadier hand through the narrower view.
  static constexpr float kAimingTurn = 0.7f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Drive();
  void DriveBody(const Commands& commands);
  void DriveHands(const Commands& commands);

  Ref<Locomotion> locomotion;
  Ref<PlayerInput> input;
  // A press that comes a little early still counts until then.
  double jumpUntil = -1, fireUntil = -1;
};

}  // namespace Korvan
