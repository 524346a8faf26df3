#pragma once

#include "engine/render/listed.h"

namespace Korvan {

class Rect;
class Text;

// Somewhere that the player should go, for as long as it is enabled.
class QuestGoal : public Listed<QuestGoal> {
 public:
  KORVAN_FIELDS(reach, obvious)

  // It is pointed at only from this near, and then before any goal of a longer reach.
  float reach = 1000;
  // From this near it needs no pointer, unless it is out of the picture.
  float obvious = 3;
};

// On the HUD: sits on the nearest goal with its distance, or at the screen's edge on the way to it.
class QuestPointer : public Component {
 public:
  static void Describe(Type<QuestPointer>& type);

  void LateUpdate() override;

 private:
  Ref<Object> pointer, arrow;
  Ref<Text> distanceText;
  // Optional. It stands on a goal that is in the picture.
  Ref<Rect> pin;
};

// Catches the eye: bobs by some metres, spins by degrees a second, and sways by degrees.
class Hover : public Component {
 public:
  KORVAN_FIELDS(bob, spin, sway, seconds)

  void OnCreate() override;
  void Update() override;

 private:
  float bob = 0, spin = 0, sway = 0;
  // Of one bob or sway.
  float seconds = 1.6f;
  Vec3 restingPosition{0};
  Quat restingRotation{};
  float age = 0;
};

}  // namespace Korvan
