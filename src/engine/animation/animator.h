#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/core/component.h"

namespace Korvan {

class Skeleton;

// Poses the joints below its object after each update. Disabled, it leaves them as they are. Once
// its object has been inactive, it starts afresh. See docs/animation.md.
class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);
  Animator();
  ~Animator() override;

  // A name that the controller lacks is ignored and reads as 0, so one script can drive any figure.
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  // A trigger lasts until the next pose.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

  // Fades to a state and stays until the parameters ask for something new. False if there is no such state.
  bool Play(std::string_view state);
  // The name of the state that a layer plays, or "".
  std::string_view CurrentClipName(int layer = 0) const;

  const Shared<AnimatorController>& Controller() const { return controller; }
  // Starts afresh, with the new controller's default parameters.
  void SetController(Shared<AnimatorController> value);

  // Turns the head towards a point in the world, by a weight from 0 to 1, until the weight is set to 0.
  void SetLookAtPosition(Vec3 point) { lookAtPosition = point; }
  void SetLookAtWeight(float weight) { lookAtWeight = Clamp01(weight); }

  // Moves on by some seconds and poses the joints. The frame does this; call it to see a change at once.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  // Advances every enabled animator.
  static void AdvanceAll();

  // Scales time.
  float speed = 1;

 private:
  struct Playback;
  Playback& Playing() const;
  void SendMessages();
  void PoseForPicture();

  Shared<AnimatorController> controller;
  Rig rig;
  // Authored values, in place of the controller's defaults.
  OrderedMap<std::string, float> parameters;
  // Seconds already played when it is enabled, for a picture of one moment.
  float headStart = 0;
  // Starts its loops at a phase of its own, so that a crowd doesn't march.
  bool outOfStep = false;

  Vec3 lookAtPosition{0};
  float lookAtWeight = 0;
  bool listed = false;
  mutable std::unique_ptr<Playback> playback;
  std::unique_ptr<Skeleton> skeleton;
};

}  // namespace Korvan
