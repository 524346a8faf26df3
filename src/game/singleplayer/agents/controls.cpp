/*
 * Turns held keys into movement and a pointer's position into a ray cast into the scene. Drive
 * applies one frame's worth of movement per call, while Pick lets the first pointer that fits the
 * moment decide, even if its ray hits nothing. Neither keeps state between calls.
 */
#include "game/singleplayer/agents/controls.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/singleplayer/agents/steering.h"

namespace Korvan::Drellmoor::AI::Controls {
namespace {

float Either(Key letter, Key arrow) { return Input::Held(letter) || Input::Held(arrow) ? 1 : 0; }

}  // namespace

bool Drive(Object& mover, float movementSpeed, float rotationSpeed, bool is3D) {
  // Opposite keys cancel out: W with S gives 1 - 1 = 0.
  const float forward = (Either(Key::W, Key::Up) - Either(Key::S, Key::Down)) * movementSpeed;
  const float sideways = (Either(Key::D, Key::Right) - Either(Key::A, Key::Left)) * rotationSpeed;
  if (is3D) {
    Advance(mover, forward);
    Turn(mover, sideways);
  } else {
    // In 2D the rotation speed serves as the sliding speed, so 30 over a frame of 0.02 seconds
    // slides 0.6 units.
    mover.SetPosition(mover.Position() + mover.Rotation() * Vec3(sideways, forward, 0) * Time::Delta());
  }
  // Turning or sliding alone does not count as walking, nor does a frame in which no time passes.
  return forward * Time::Delta() != 0;
}

std::optional<RaycastHit> Pick(Moment moment, const Ref<Camera>& camera) {
  for (const Input::Pointer& pointer : Input::Pointers()) {
    if (moment == Moment::Pressed && !pointer.pressed) continue;
    if (moment == Moment::Released && !pointer.released) continue;
    const Ref<Camera> eye = camera ? camera : Camera::Main();
    if (!eye) break;
    const Camera::Ray ray = eye->ScreenRay(Ui::FlipY(pointer.position));
    return Physics::Raycast(ray.origin, ray.direction);
  }
  return std::nullopt;
}

}  // namespace Korvan::Drellmoor::AI::Controls
