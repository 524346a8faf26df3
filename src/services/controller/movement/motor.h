#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"

namespace Korvan {

// Moves an upright capsule through the scene. The capsule floats a step's height above the feet, and a probe
// keeps the feet on the ground, so kerbs, stairs and slopes need no cases of their own.
class Motor {
 public:
  static constexpr float kGravity = 14;
  static constexpr float kRadius = 0.35f;
  static constexpr float kStepHeight = 0.36f;
  static constexpr float kSteepestSlope = 46;

  // Eases the level part of the velocity towards `wanted`. Any length of time gives the same path.
  void Advance(Vec3 wanted, float seconds);
  bool HasHeadroom(float forHeight) const;

  Ref<Object> body;
  Vec3 position{0};
  Vec3 velocity{0};
  float height = 1.8f;
  bool grounded = true;

 private:
  void Step(Vec3 wanted, float seconds);
  Capsule Shape(float forHeight) const;
  // People give way by at most `mostFromPeople`, so that a crowd can't press anyone through a wall.
  bool PushOut(float mostFromPeople);
  void FollowGround(float seconds);
  std::optional<float> GroundHeight(float reach);

  std::vector<Penetration> penetrations;
  std::vector<RaycastHit> hits;
};

}  // namespace Korvan
