#pragma once

#include "services/controller/movement/locomotion.h"

namespace Korvan {

class Camera;

struct CameraView {
  // Behind, and to the right of, the character's head.
  float distance = 3;
  float shoulder = 0.7f;
  float fieldOfView = 58;
  // How far the crosshair looks for a target.
  float lookDistance = 100;

  KORVAN_FIELDS(distance, shoulder, fieldOfView, lookDistance)
};

// Looks over its character's shoulder, and comes closer rather than enter a wall. While it is disabled or
// has no character it leaves its object alone.
class CameraController : public Component {
 public:
  static void Describe(Type<CameraController>& type);
  // The one that last took a character.
  static Ref<CameraController> Current() { return current; }

  Ref<Object> Character() const { return character; }
  // Also makes it the anchor.
  void SetCharacter(Ref<Object> value);
  // Of every view.
  void SetLookDistance(float distance) { usual.lookDistance = aiming.lookDistance = distance; }
  const CameraView& View() const;
  // By how near the camera is to a blast. It never moves the crosshair.
  void Shake(Vec3 source, float radius);

  void OnEnable() override { settled = false; }
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

  // What it follows.
  Ref<Object> anchor;
  CameraView usual;
  CameraView aiming{.distance = 1.9f, .shoulder = 0.62f, .fieldOfView = 42};

 private:
  // The share of an arm that is free of walls. It shrinks at once and grows back slowly.
  float FreeShare(Vec3 from, Vec3 arm, float before) const;
  void EaseView();
  Vec3 Head();
  float Ease(float from, float to, float rate) const;

  static inline Ref<CameraController> current;
  Ref<Object> character;
  Ref<Locomotion> locomotion;
  Ref<Camera> camera;
  CameraView eased;
  float headHeight = 0;
  float freeRise = 1, freeShoulder = 1, freeDistance = 1;
  float shake = 0;
  Vec3 lastAnchor{0};
  bool settled = false;
};

// Hides the character's figure while its camera is so close that it would be seen from inside.
class PerspectiveMonitor : public Component {
 public:
  static void Describe(Type<PerspectiveMonitor>& type);

  void SetTooClose(bool value);
  void OnDisable() override { SetTooClose(false); }

 private:
  Ref<Object> figure;
  std::vector<Ref<Component>> hidden;
};

}  // namespace Korvan
