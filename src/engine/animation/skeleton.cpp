/*
 * Binds a rig to a figure's objects and writes poses into their local transforms. The constructor
 * gathers the trunk, then adds the limbs, whose rest goals it works out from the trunk's
 * placements. Show likewise runs the trunk first and then the limbs in the rig's order. `placed`
 * carries results from parent to child, so a joint has to be placed before whatever hangs from it
 * or reaches for it.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Korvan {
namespace {

constexpr Quat kUnturned{1, 0, 0, 0};
// How much of the aim the spine takes; the shoulders do the rest.
constexpr float kLean = 0.45f;
// How much of a sideways heading the hips and the feet take.
constexpr float kHipsHeading = 0.55f, kFeetHeading = 0.8f;
constexpr float kMaxHeadTurn = 75;

Quat Yaw(float degrees) { return degrees == 0 ? kUnturned : glm::angleAxis(glm::radians(degrees), kUp); }

Placement LocalPlacement(const Object& object) { return {object.LocalPosition(), object.LocalRotation()}; }

// A bone hangs along -y and hinges about x.
Quat BoneRotation(Vec3 along, Vec3 hinge) {
  // The columns are where x, y and z end up, so both arguments must be unit vectors at right
  // angles. A bone pointing down with its hinge on +x gets the identity.
  return glm::quat_cast(glm::mat3(hinge, -along, glm::cross(along, hinge)));
}

std::optional<Placement> FindActive(const Object& below, std::string_view name) {
  for (const Ref<Object>& child : below.Children()) {
    if (!child->ActiveSelf()) continue;
    if (child->name == name) return LocalPlacement(*child);
    if (auto found = FindActive(*child, name)) {
      found->position *= child->LocalScale();
      return LocalPlacement(*child) * *found;
    }
  }
  return std::nullopt;
}

// Ahead is +z: an offset of (1, 0, 1) gives a yaw of 45 degrees, and (-1, 0, 0) gives -90, cut to
// -75.
Quat LookingAt(Vec3 offset) {
  const float yaw = glm::degrees(std::atan2(offset.x, offset.z));
  const float pitch = glm::degrees(std::atan2(-offset.y, std::hypot(offset.x, offset.z)));
  return Euler(glm::clamp(Vec3(pitch, yaw, 0), -kMaxHeadTurn, kMaxHeadTurn));
}

}  // namespace

Skeleton::Skeleton(const Rig& rig, Object& figure) : spineJoints(static_cast<float>(rig.spine.size())) {
  if (rig.root.empty()) return;
  const auto find = [](const Object& below, const std::string& name) {
    if (const Ref<Object> joint = below.FindDescendant(name)) return joint;
    throw DataError(below.Path() + " has no joint \"" + name + '"');
  };
  const Ref<Object> root = find(figure, rig.root);
  trunk.push_back(JointOf(root, Role::Root));
  for (const std::string& name : rig.spine) AddToTrunk(find(*root, name), rig);
  for (const std::string& name : {rig.head, rig.pivot}) {
    if (!name.empty()) AddToTrunk(find(*root, name), rig);
  }
  // Above the tip come the end, lower and upper joints, so the fourth parent is what the limb
  // hangs from. Reach starts from its placement, so it joins the trunk even if the rig does not
  // name it.
  for (const Limb& limb : rig.limbs)
    AddToTrunk(find(*root, limb.tip)->Parent()->Parent()->Parent()->Parent(), rig);

  for (const Joint& joint : trunk) {
    rest.joints[joint.number].rotation = joint.object->LocalRotation();
    placed[joint.number] = placed[joint.parent] * Placement{joint.offset, joint.object->LocalRotation()};
  }
  for (const Limb& limb : rig.limbs) AddLimb(limb, find(*root, limb.tip));
}

// Climbs to the nearest joint already in the trunk, then adds the others on the way back down,
// which keeps parents first. The root is in beforehand and ends the climb.
void Skeleton::AddToTrunk(const Ref<Object>& object, const Rig& rig) {
  if (std::ranges::find(trunk, object, &Joint::object) != trunk.end()) return;
  AddToTrunk(object->Parent(), rig);
  const std::string& name = object->name;
  const bool inSpine = std::ranges::find(rig.spine, name) != rig.spine.end();
  const Role role = name == rig.head    ? Role::Head
                    : name == rig.pivot ? Role::Pivot
                    : inSpine           ? Role::Spine
                                        : Role::Plain;
  trunk.push_back(JointOf(object, role));
}

Skeleton::Joint Skeleton::JointOf(const Ref<Object>& object, Role role) {
  const int parent = role == Role::Root ? kFigure : JointNumber(object->Parent()->name);
  return {object, JointNumber(object->name), parent, object->LocalPosition(), role};
}

void Skeleton::AddLimb(const Limb& limb, const Ref<Object>& tip) {
  const Ref<Object> end = tip->Parent(), lower = end->Parent();
  const Chain chain{.upper = JointOf(lower->Parent()),
                    .lower = JointOf(lower),
                    .end = JointOf(end),
                    .tip = JointOf(tip),
                    .space = limb.space.empty() ? kFigure : JointNumber(limb.space),
                    .tipRotation = tip->LocalRotation(),
                    .bendSign = limb.bend.z < 0 ? -1.f : 1.f,
                    .holds = limb.holds};
  limbs.push_back(chain);

  // With the limb's joints unturned, their offsets add up to a straight limb. The goal is then
  // taken from the figure's space into the limb's own.
  const Vec3 hanging = chain.upper.offset + chain.lower.offset + chain.end.offset + chain.tip.offset;
  const Placement goal = placed[chain.upper.parent] * Placement{hanging, chain.tipRotation};
  const Quat intoSpace = glm::conjugate(placed[chain.space].rotation);
  rest.joints[chain.tip.number] = {intoSpace * (goal.position - placed[chain.space].position),
                                   intoSpace * goal.rotation};
  // This slot holds the direction of the bend rather than a place, and Show reads it so.
  rest.joints[chain.lower.number].position = limb.bend;
}

Placement Skeleton::PlaceTrunk(const Joint& joint, const Pose& pose, const Gaze& gaze) const {
  const Placement& posed = pose.joints[joint.number];
  Placement place = placed[joint.parent] * Placement{joint.offset + posed.position, posed.rotation};
  Quat& rotation = place.rotation;
  // Multiplying from the left turns about the figure's up axis. With a heading of 40 and two spine
  // joints, the hips turn by 22 degrees and each spine joint turns back by 11, so the shoulders
  // still face ahead.
  if (joint.role == Role::Root) rotation = Yaw(pose.heading * kHipsHeading) * rotation;
  if (joint.role == Role::Spine) rotation = Yaw(-pose.heading * kHipsHeading / spineJoints) * rotation;
  if (pose.aim > 0) {
    if (joint.role == Role::Spine)
      rotation = Mix(kUnturned, gaze.aim, pose.aim * kLean / spineJoints) * rotation;
    if (joint.role == Role::Pivot || joint.role == Role::Head) {
      rotation = Mix(rotation, gaze.aim * posed.rotation, pose.aim);
    }
  }
  if (joint.role == Role::Head && gaze.lookAtWeight > 0) {
    const Vec3 target = trunk.front().object->Parent()->ToLocal(gaze.lookAt);
    rotation = Mix(rotation, LookingAt(target - place.position), gaze.lookAtWeight);
  }
  return place;
}

std::optional<Placement> Skeleton::Handhold(const Chain& chain) const {
  // Stops at the limb itself, since only the limbs before it have their tips placed for this pose.
  for (const Chain* other = limbs.data(); other != &chain; ++other) {
    if (const auto point = FindActive(*other->tip.object, chain.holds))
      return placed[other->tip.number] * *point;
  }
  return std::nullopt;
}

// Takes a rotation in the figure's space and gives the object what its parent has not turned
// already, so the parent has to be turned first.
void Skeleton::Turn(const Joint& joint, Quat rotation) {
  placed[joint.number].rotation = rotation;
  joint.object->SetLocalRotation(glm::conjugate(placed[joint.parent].rotation) * rotation);
}

// The two bones and the line to the goal make a triangle, which `bend` turns about that line.
void Skeleton::Reach(const Chain& chain, const Placement& goal, Vec3 bend) {
  const Quat endRotation = goal.rotation * glm::conjugate(chain.tipRotation);
  const Vec3 tipOffset = endRotation * chain.tip.offset;
  const Vec3 start = (placed[chain.upper.parent] * Placement{chain.upper.offset}).position;
  const Vec3 wanted = goal.position - tipOffset - start;

  const float upper = -chain.lower.offset.y, lower = -chain.end.offset.y, far = glm::length(wanted);
  // A goal out of reach leaves the limb straight: two bones of 0.3 stop at 0.6. The 0.01 keeps the
  // distance off zero when the bones are equal, since it is divided by below.
  const float distance = std::clamp(far, std::abs(upper - lower) + 0.01f, upper + lower);
  const Vec3 line = far > 0 ? wanted / far : -kUp;
  Vec3 hinge = glm::cross(bend, line);
  if (glm::dot(hinge, hinge) < 1e-8f) hinge = glm::cross(Vec3(line.y, line.z, -line.x), line);
  hinge = glm::normalize(hinge);

  // The law of cosines gives how far along the line the middle joint lies. Two bones of 0.3 across
  // a distance of 0.36 put it 0.18 along and 0.24 out towards the bend. On a straight limb,
  // rounding could take the square root's argument below zero, hence the max.
  const float along = (upper * upper - lower * lower + distance * distance) / (2 * distance);
  const Vec3 middle =
      line * along + glm::cross(line, hinge) * std::sqrt(std::max(upper * upper - along * along, 0.f));
  // On a limb hanging down, a bend towards +z gives a hinge on +x, and one towards -z a hinge on
  // -x. The sign brings both to +x, so an elbow does not turn its bones half round.
  Turn(chain.upper, BoneRotation(middle / upper, hinge * chain.bendSign));
  Turn(chain.lower, BoneRotation((line * distance - middle) / lower, hinge * chain.bendSign));
  Turn(chain.end, endRotation);
  // This is where the tip got to, which may fall short of the goal. Handhold builds on it for
  // later limbs.
  placed[chain.tip.number] = {start + line * distance + tipOffset, goal.rotation};
}

void Skeleton::Show(const Pose& pose, const Gaze& gaze) {
  for (const Joint& joint : trunk) {
    const Placement place = PlaceTrunk(joint, pose, gaze);
    placed[joint.number].position = place.position;
    joint.object->SetLocalPosition(joint.offset + pose.joints[joint.number].position);
    Turn(joint, place.rotation);
  }
  const Quat stride = Yaw(pose.heading), feet = Yaw(pose.heading * kFeetHeading);
  for (const Chain& chain : limbs) {
    Placement goal = placed[chain.space] * pose.joints[chain.tip.number];
    Vec3 bend = placed[chain.space].rotation * pose.joints[chain.lower.number].position;
    // Other limbs already turn with the joint whose space they are in.
    if (chain.space == kFigure) {
      goal = {stride * goal.position, feet * goal.rotation};
      bend = feet * bend;
    }
    if (pose.hold > 0 && !chain.holds.empty()) {
      if (const auto handhold = Handhold(chain)) goal.BlendTo(*handhold, pose.hold);
    }
    Reach(chain, goal, bend);
  }
}

}  // namespace Korvan
