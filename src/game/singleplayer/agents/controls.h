#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace Korvan {
class Camera;
}

// The keys and the pointer, for agents that a player moves.
namespace Korvan::Drellmoor::AI::Controls {

// W and S, or the arrows, walk; A and D turn or, in 2D, slide. Tells whether it walked.
bool Drive(Object& mover, float movementSpeed, float rotationSpeed, bool is3D);

enum class Moment { Hovering, Pressed, Released };
// What the mouse or a finger points at, if it is at that moment. Without a camera the main one looks.
std::optional<RaycastHit> Pick(Moment moment, const Ref<Camera>& camera = {});

}  // namespace Korvan::Drellmoor::AI::Controls
