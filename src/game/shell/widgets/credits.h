#pragma once

#include "engine/ui/pointer.h"

namespace Korvan {

// Rolls its object to and fro between `target` and its opposite, and holds still under a finger.
class creditres : public Component, public PointerHandler {
 public:
  static void Describe(Type<creditres>& type);

  void IsDragging(bool drag) { isDragging = drag; }

  void Wake() override { lastPos = Self().LocalPosition(); }
  void OnEnable() override;
  void Update() override;

  void OnPointerDown(const PointerEvent&) override { isDragging = true; }
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { isDragging = false; }

 private:
  Routine ReleaseLater();

  // Units a second; 40 fewer once the object is high enough to be seen.
  float speed = 1;
  Vec3 target{0, 5500, 0};
  Vec2 lastPos{0};
  bool isDragging = false;
  Running routine;
};

}  // namespace Korvan
