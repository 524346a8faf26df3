#pragma once

#include <optional>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/animation/rig.h"
#include "engine/core/object.h"

namespace Korvan {

// A rig bound to one figure's objects. It works a pose out in the figure's space and then places each joint
// once.
class Skeleton {
 public:
  struct Gaze {
    Quat aim;
    Vec3 lookAt;
    float lookAtWeight;
  };

  // Throws if the figure lacks a joint.
  Skeleton(const Rig& rig, Object& figure);

  const Pose& Rest() const { return rest; }
  void Show(const Pose& pose, const Gaze& gaze);

 private:
  // Stands for the figure itself among the joint numbers.
  static constexpr int kFigure = kMaxJoints;
  enum class Role { Root, Plain, Spine, Pivot, Head };

  struct Joint {
    Ref<Object> object;
    int number, parent;
    Vec3 offset;
    Role role;
  };
  struct Chain {
    Joint upper, lower, end, tip;
    int space;
    Quat tipRotation;
    // 1 for a knee, which points forward at rest, and -1 for an elbow.
    float bendSign;
    std::string holds;
  };

  static Joint JointOf(const Ref<Object>& object, Role role = Role::Plain);
  void AddToTrunk(const Ref<Object>& object, const Rig& rig);
  void AddLimb(const Limb& limb, const Ref<Object>& tip);
  Placement PlaceTrunk(const Joint& joint, const Pose& pose, const Gaze& gaze) const;
  std::optional<Placement> Handhold(const Chain& chain) const;
  void Reach(const Chain& chain, const Placement& goal, Vec3 bend);
  void Turn(const Joint& joint, Quat rotation);

  // Parents first.
  std::vector<Joint> trunk;
  std::vector<Chain> limbs;
  float spineJoints;
  Pose rest;
  // In the figure's space.
  std::array<Placement, kMaxJoints + 1> placed;
};

}  // namespace Korvan
