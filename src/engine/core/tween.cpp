/*
 * Moves a value towards its goal over several frames. Tween samples a clock, eases the progress
 * and hands it to a callback; ScaleTo and MoveTo wrap it around a getter and setter of an object.
 */
#include "engine/core/tween.h"

#include "engine/core/clock.h"

namespace Korvan {
namespace {

Routine TweenVector(Ref<Object> object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to,
                    float seconds, TweenStyle style) {
  if (!object) co_return;
  // Read when the routine first runs, not when it is made, so a tween awaited after another begins
  // where that one ended.
  const Vec3 from = (*object.*get)();
  co_await Tween(
      seconds,
      [=](float t) {
        if (object) (*object.*set)(glm::mix(from, to, t));
      },
      style);
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Passes the goal and comes back: 0 at t = 0, about 1.09 at 0.5, and 1 at the end.
    case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
  }
  return t;
}

Routine Tween(float seconds, std::function<void(float)> apply, TweenStyle style) {
  const auto now = style.realTime ? Time::RealNow : Time::Now;
  // With zero seconds the loop is skipped, and so is the division.
  for (const double start = now(); now() - start < seconds; co_await NextFrame()) {
    apply(Eased(style.ease, static_cast<float>(now() - start) / seconds));
  }
  apply(1);
}

Routine ScaleTo(Ref<Object> object, Vec3 localScale, float seconds, TweenStyle style) {
  return TweenVector(object, &Object::LocalScale, &Object::SetLocalScale, localScale, seconds, style);
}

Routine MoveTo(Ref<Object> object, Vec3 localPosition, float seconds, TweenStyle style) {
  return TweenVector(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, seconds,
                     style);
}

}  // namespace Korvan
