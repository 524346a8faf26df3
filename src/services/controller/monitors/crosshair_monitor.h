#pragma once

#include "engine/ui/rect.h"
#include "services/controller/monitors/monitors.h"

namespace Korvan {

// Opens with the gun's spread, takes the target colour over something that can be hurt within the camera's
// look distance, and flashes a marker when a shot lands.
class CrosshairMonitor : public CharacterMonitor {
 public:
  static void Describe(Type<CrosshairMonitor>& type);

  bool IsOnTarget() const { return onTarget; }

  void Wake() override;
  void LateUpdate() override;

  Color defaultColor;
  Color targetColor{1, 0, 0};

 private:
  // In canvas units.
  float SpreadRadius() const;

  // Its children are the ticks, on its edges.
  Ref<Rect> ticks;
  Ref<Group> group, hitMarker;
  std::vector<Ref<Graphic>> marks;
  float gap = 0;
  bool onTarget = false;
};

}  // namespace Korvan
