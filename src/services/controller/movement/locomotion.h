#pragma once

#include <vector>

#include "services/controller/movement/ability.h"
#include "services/controller/movement/motor.h"

namespace Korvan {

class Animator;
class SpeedChangeAbility;

// All that a remote copy needs to stand, move and look like its original.
struct CharacterPose {
  Vec3 position{0};
  Vec3 velocity{0};
  float yaw = 0;
  // Yaw and pitch, which is positive downwards.
  Vec2 look{0};
  bool grounded = true;
  // One bit for each active ability, in the order of the components.
  std::uint32_t abilities = 0;

  KORVAN_FIELDS(position, velocity, yaw, look, grounded, abilities)
};

// The heart of a character: where it goes, where it looks, and its abilities. It moves every frame, not in
// the fixed step, so it is smooth at any frame rate. Disabled, it stands still; the abilities still work.
class Locomotion : public Component {
 public:
  static constexpr float kMetresASecond = 10;
  static void Describe(Type<Locomotion>& type);
  // The character whose capsule this is, unless that is a remote copy.
  static Ref<Locomotion> OwnerOf(const Collider& collider);

  template <class T>
  Ref<T> GetAbility() const {
    return Get<T>();
  }
  const std::vector<Ref<Ability>>& Abilities() const { return abilities; }
  // Whether any active ability has this flag, such as &Ability::blocksInput.
  bool AnyActive(bool Ability::* flag) const;
  // The product over the active abilities.
  float Share(float Ability::* factor) const;

  // Right and forward of where it looks, at most 1 long. It holds for one frame.
  void Move(Vec2 input);
  // In degrees: right and down.
  void Turn(Vec2 degrees);
  // Jolts the aim, which then settles back.
  void Kick(Vec2 degrees) { kick += degrees; }
  void AddVelocity(Vec3 change);
  void Teleport(Vec3 position, Quat rotation);
  // Sets a trigger of the figure's animator.
  void Gesture(std::string_view trigger) const;
  // Faces the aim and holds the weapon up for a while.
  void RaiseWeapon(float seconds);

  Vec3 Velocity() const { return motor.velocity; }
  bool IsMoving() const;
  bool IsGrounded() const { return motor.grounded; }
  // Still true for a moment after running off an edge.
  bool CanJump() const;
  bool CanStandUp() const { return motor.HasHeadroom(standingHeight); }
  bool IsAiming() const;
  bool IsWeaponRaised() const { return IsAiming() || Time::Now() < raisedUntil; }
  float Height() const { return motor.height; }
  Vec3 Chest() const { return Self().Position() + kUp * (motor.height * 0.72f); }

  // Yaw and pitch, with the recoil.
  Vec2 Look() const;
  Quat LookRotation() const { return Euler({Look().y, Look().x, 0}); }
  // Where shots start: on the camera's line of sight, level with the character.
  Vec3 AimOrigin() const { return Self().Position() + aimOffset; }
  void SetAimOrigin(Vec3 point) { aimOffset = point - Self().Position(); }

  // A remote copy has no motor and no controls: it shows the poses that it is given.
  bool IsRemote() const { return remote; }
  void SetRemote(bool value) { remote = value; }
  CharacterPose Pose() const;
  void ShowPose(const CharacterPose& pose);

  void OnCreate() override;
  void Start() override;
  void Update() override;

  // The walk stat, in x and z.
  Vec3 motorAcceleration{0.23f, 0, 0.23f};
  Ref<CapsuleCollider> capsule;
  Ref<Animator> animator;
  // The ability, and whether it has started or stopped.
  Event<Ref<Ability>, bool> abilityActive;

 private:
  friend class Ability;
  void OnAbilityChanged(Ability& ability);
  void AdoptPlacement();
  bool IsSprinting() const;
  Vec3 WantedVelocity() const;
  void Face(Vec3 heading, float seconds);
  void Place();

  std::vector<Ref<Ability>> abilities;
  Ref<SpeedChangeAbility> sprint;
  Ref<Ability> aim;
  Motor motor;
  Vec2 moveInput{0}, look{0}, kick{0}, recoil{0};
  Vec3 aimOffset{0, 1.6f, 0};
  Vec3 lastFooting{0};
  float yaw = 0;
  float standingHeight = 1.8f;
  double groundedAt = 0, raisedUntil = 0;
  std::uint32_t placement = 0;
  bool remote = false;
};

}  // namespace Korvan
