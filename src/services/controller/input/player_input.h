#pragma once

#include <array>

#include "engine/core/component.h"

namespace Korvan {

// What the player asks for in one frame.
struct Commands {
  // Right and forward.
  Vec2 move{0};
  // Degrees right and down.
  Vec2 look{0};
  bool fire = false;
  // These are true in the frame of the press.
  bool firePressed = false, jump = false, crouch = false, reload = false;
  // The mouse aims while its button is held, the screen's button from one press to the next.
  bool aimToggled = false, aimPressed = false, aimReleased = false;
};

// Merges the keyboard, the mouse and the controls on the screen.
class PlayerInput : public Component {
 public:
  // At a sensitivity of 1, before the multiplier: for a pixel of the mouse and for a canvas unit of a drag.
  static constexpr float kMouseDegrees = 0.03f, kDragDegrees = 0.05f;
  static void Describe(Type<PlayerInput>& type);

  // Once a frame. Disabled, it gives nothing. A player who is not `inControl` gets the cursor back.
  Commands Read(bool inControl);

  void OnDisable() override;

  Vec2 lookSensitivity{1};
  float lookSensitivityMultiplier = 4;
  // The rest shape drags only; the mouse is taken as it comes. A drag is averaged over this many frames, each
  // counting `lookSmoothWeight` times the one after it.
  int lookSmoothSteps = 2;
  float lookSmoothWeight = 0.5f;
  // Above 1, slow drags get finer and fast ones wider.
  float lookSmoothExponent = 1;
  // How much more a fast drag turns than a slow one; 0 is no more.
  float lookAccelerationThreshold = 0.4f;

 private:
  Vec2 Shape(Vec2 drag);
  void SetSprinting(bool value);

  std::array<Vec2, 32> drags{};
  bool sprinting = false;
  bool playing = false;
};

}  // namespace Korvan
