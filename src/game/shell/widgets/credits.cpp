/*
 * Moves the object each frame unless a drag flag, shared by the pointer handlers and Update, holds
 * it still.
 */
#include "game/shell/widgets/credits.h"

namespace Korvan {

void creditres::Describe(Type<creditres>& type) {
  type.Field("speed", &creditres::speed)
      .Field("target", &creditres::target)
      .Operation("IsDragging", &creditres::IsDragging);
}

void creditres::OnEnable() {
  isDragging = false;
  Self().SetLocalPosition({lastPos, 0});
}

void creditres::Update() {
  if (isDragging) return;
  const float step = (Self().Position().y < -137 ? speed : speed - 40) * Time::Delta();
  Self().SetLocalPosition(MoveTowards(Self().LocalPosition(), target, step));
  // The sign flips on arrival: (0, 5500, 0) becomes (0, -5500, 0).
  if (glm::distance(Self().LocalPosition(), target) < 0.001f) target = -target;
}

void creditres::OnPointerUp(const PointerEvent&) {
  // A second release starts the two seconds afresh, as the earlier wait must not end this one.
  routine.Stop();
  if (Self().IsActive()) routine = Run(ReleaseLater());
}

Routine creditres::ReleaseLater() {
  co_await RealSeconds(2);
  isDragging = false;
}

}  // namespace Korvan
