/*
 * Moves and turns a character each frame. Controls leave their wishes in moveInput, look and kick;
 * Update turns them into a wanted velocity, lets the motor advance, faces the body and writes the
 * result to the object through Place. Abilities act on this through their flags and factors, and
 * report each change to OnAbilityChanged. A remote copy skips all of Update and is set by ShowPose
 * instead.
 */
#include "services/controller/movement/locomotion.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "services/controller/easing.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/movement/abilities.h"

namespace Korvan {
namespace {

// Pitch is positive downwards, so the highest look is the negative one.
constexpr float kHighestPitch = -60, kLowestPitch = 70;
// How far one looks to the side before the feet follow.
constexpr float kWidestGlance = 55;
constexpr float kLateJumpSeconds = 0.12f;
// A sprint with the weapon up.
constexpr float kRunAndGun = 0.75f;
// Measured from the last footing; a fall beyond it puts the character back there.
constexpr float kDeepestFall = 60;

float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void Locomotion::Describe(Type<Locomotion>& type) {
  type.Field("motorAcceleration", &Locomotion::motorAcceleration)
      .Field("capsule", &Locomotion::capsule)
      .Field("animator", &Locomotion::animator);
}

Ref<Locomotion> Locomotion::OwnerOf(const Collider& collider) {
  const Ref<Locomotion> owner = collider.Self().GetInParents<Locomotion>();
  // A collider further down, such as one on a limb, finds the same parent but isn't the capsule,
  // so it gives null.
  return owner && !owner->remote && owner->capsule.Get() == &collider ? owner : nullptr;
}

void Locomotion::OnCreate() {
  // This order numbers the bits in CharacterPose, so a character and its remote copy need the same
  // abilities in the same order.
  abilities = Self().GetAll<Ability>();
  sprint = Get<SpeedChangeAbility>();
  aim = Get<AimAbility>();
  motor.body = Self();
  if (capsule) motor.height = standingHeight = capsule->height;
  AdoptPlacement();
}

void Locomotion::Start() { AdoptPlacement(); }

bool Locomotion::AnyActive(bool Ability::* flag) const {
  return std::ranges::any_of(abilities,
                             [&](const Ref<Ability>& each) { return each->IsActive() && *each.*flag; });
}

float Locomotion::Share(float Ability::* factor) const {
  float share = 1;
  for (const Ref<Ability>& ability : abilities) {
    if (ability->IsActive()) share *= *ability.*factor;
  }
  return share;
}

void Locomotion::OnAbilityChanged(Ability& ability) {
  if (animator && !ability.pose.empty()) animator->SetBool(ability.pose, ability.IsActive());
  motor.height = standingHeight * Share(&Ability::height);
  if (capsule && capsule->height != motor.height) {
    capsule->height = motor.height;
    // The centre goes to half the height so that the feet stay put: 1.8 shrunk to 1.2 is centred
    // at 0.6.
    capsule->center.y = motor.height / 2;
    capsule->Rebuild();
  }
  abilityActive(ability, ability.IsActive());
}

// Only input longer than 1 is shortened: (1, 1) becomes about (0.71, 0.71), while (0.3, 0) stays,
// and zero is never divided by zero.
void Locomotion::Move(Vec2 input) { moveInput = input / std::max(glm::length(input), 1.f); }

void Locomotion::Turn(Vec2 degrees) {
  // Yaw wraps, so 170 turned by 20 is -170; pitch stops at its limits.
  look = {DeltaAngle(0, look.x + degrees.x), std::clamp(look.y + degrees.y, kHighestPitch, kLowestPitch)};
}

Vec2 Locomotion::Look() const { return look + recoil; }

void Locomotion::AddVelocity(Vec3 change) {
  if (remote) return;
  motor.velocity += change;
  if (change.y <= 0) return;
  motor.grounded = false;
  // Puts the last footing outside the grace period, or CanJump would allow a second jump in the
  // air.
  groundedAt = Time::Now() - kLateJumpSeconds * 2;
}

void Locomotion::Teleport(Vec3 position, Quat rotation) {
  // The footing moves along, or a teleport far down would count as a fall and be undone.
  motor.position = lastFooting = position;
  motor.velocity = Vec3(0);
  yaw = YawOf(rotation * kForward);
  look = {yaw, 0};
  kick = recoil = Vec2(0);
  Place();
}

// Other code may place the object as it would any other.
void Locomotion::AdoptPlacement() {
  // The version differs from the one that Place noted only if something else has moved the object.
  if (placement == Self().PlacementVersion()) return;
  placement = Self().PlacementVersion();
  motor.position = lastFooting = Self().Position();
  const float placedYaw = YawOf(Self().Forward());
  // A mere change of position leaves the look alone.
  if (std::abs(DeltaAngle(yaw, placedYaw)) > 0.1f) look.x = yaw = placedYaw;
}

void Locomotion::Gesture(std::string_view trigger) const {
  if (animator) animator->SetTrigger(trigger);
}

void Locomotion::RaiseWeapon(float seconds) { raisedUntil = Time::Now() + seconds; }

bool Locomotion::IsMoving() const { return std::hypot(motor.velocity.x, motor.velocity.z) > 0.1f; }
bool Locomotion::CanJump() const { return motor.grounded || Time::Now() - groundedAt < kLateJumpSeconds; }
bool Locomotion::IsAiming() const { return aim && aim->IsActive(); }
// An ability that slows the character, such as crouching or aiming, brings this to false while the
// sprint stays active.
bool Locomotion::IsSprinting() const { return sprint && sprint->IsActive() && Share(&Ability::speed) >= 1; }

Vec3 Locomotion::WantedVelocity() const {
  if (AnyActive(&Ability::blocksInput)) return Vec3(0);
  Vec3 top = motorAcceleration * kMetresASecond * Share(&Ability::speed);
  if (IsSprinting()) {
    // Replaces the walking speed and its shares: 5.5 at a multiplier of 1, or 4.125 with the
    // weapon up. A default walk is 0.23 * 10 = 2.3.
    top = Vec3(sprint->multiplier * SpeedChangeAbility::kMetresASecond * (IsWeaponRaised() ? kRunAndGun : 1));
  }
  return Euler({0, look.x, 0}) * (Vec3(moveInput.x, 0, moveInput.y) * top);
}

// A runner and a crawler face where they go, anyone else where they look.
void Locomotion::Face(Vec3 heading, float seconds) {
  if (AnyActive(&Ability::blocksInput)) return;
  const bool going = heading != Vec3(0);
  const bool handsFull = AnyActive(&Ability::putsWeaponAway);
  float wanted = look.x;
  if (going && (handsFull || (IsSprinting() && !IsWeaponRaised()))) {
    wanted = YawOf(heading);
  } else if (handsFull) {
    return;
  } else if (!going && !IsWeaponRaised()) {
    // The feet turn only as far as the glance needs: with the body at 0 and the look at 80, the
    // wanted yaw is 80 - 55 = 25.
    wanted += std::clamp(DeltaAngle(look.x, yaw), -kWidestGlance, kWidestGlance);
  }
  // Easing the difference rather than the angle itself takes the short way round past 180.
  yaw = DeltaAngle(0, yaw + Approach(0.f, DeltaAngle(yaw, wanted), IsWeaponRaised() ? 30 : 14, seconds));
}

void Locomotion::Update() {
  if (remote) return;
  AdoptPlacement();
  const float seconds = Time::Delta();
  const Vec3 wanted = WantedVelocity();
  // Input lasts one frame, so whoever steers must call Move again each frame.
  moveInput = Vec2(0);

  motor.Advance(wanted, seconds);
  if (motor.grounded) {
    groundedAt = Time::Now();
    lastFooting = motor.position;
  } else if (motor.position.y < lastFooting.y - kDeepestFall) {
    motor.position = lastFooting;
    motor.velocity = Vec3(0);
  }
  Face(wanted, seconds);
  // The recoil chases the kick quickly while the kick itself fades slowly, so the aim jumps up and
  // then settles. The look is untouched, and the aim returns to it.
  recoil = Approach(recoil, kick, 40, seconds);
  kick = Approach(kick, Vec2(0), 7, seconds);
  Place();
}

void Locomotion::Place() {
  const Quat rotation = Euler({0, yaw, 0});
  if (Self().Position() != motor.position) Self().SetPosition(motor.position);
  if (Self().Rotation() != rotation) Self().SetRotation(rotation);
  // Noted after the writes, or AdoptPlacement would take this move for a foreign one and reset the
  // footing in mid-fall, so that the fall limit would never be reached.
  placement = Self().PlacementVersion();
}

CharacterPose Locomotion::Pose() const {
  // Look() includes the recoil, so a remote copy shows it without working it out.
  CharacterPose pose{Self().Position(), motor.velocity, yaw, Look(), motor.grounded};
  for (std::size_t i = 0; i < abilities.size(); ++i)
    pose.abilities |= std::uint32_t{abilities[i]->IsActive()} << i;
  return pose;
}

void Locomotion::ShowPose(const CharacterPose& pose) {
  motor.position = pose.position;
  motor.velocity = pose.velocity;
  motor.grounded = pose.grounded;
  yaw = pose.yaw;
  look = pose.look;
  Place();
  // No checks of priority or of CanStart, since the original has already decided. It comes after
  // Place, so that cues sound at the new position.
  for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i]->SetActive((pose.abilities >> i & 1) != 0);
}

}  // namespace Korvan
