#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace Korvan {

// Joint names are numbered once for the whole run, so a clip fits every rig without being bound to it.
inline constexpr int kMaxJoints = 32;
// Throws once there are too many names.
int JointNumber(std::string_view name);

// The shorter way between two rotations; close enough to a slerp for poses, and far cheaper.
inline Quat Mix(Quat from, Quat to, float share) {
  return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

inline Vec3 Mix(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }

struct Placement {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};

  Placement operator*(const Placement& inner) const {
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  void BlendTo(const Placement& other, float share) {
    position = Mix(position, other.position, share);
    rotation = Mix(rotation, other.rotation, share);
  }
};

// What the clips ask for, by joint number. A limb's tip holds its goal, and its middle joint the way it
// bends.
struct Pose {
  std::array<Placement, kMaxJoints> joints;
  float aim = 0;
  float hold = 0;
  // Degrees by which the legs are turned to walk sideways.
  float heading = 0;

  void BlendTo(const Pose& other, float share);
};

}  // namespace Korvan
