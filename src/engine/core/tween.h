#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"

// Tweens are routines: run one, or await it inside another.
namespace Korvan {

enum class Ease { Linear, In, Out, InOut, OutBack };
KORVAN_ENUM(Ease, Linear, In, Out, InOut, OutBack)

float Eased(Ease ease, float t);

struct TweenStyle {
  Ease ease = Ease::Out;
  // Goes on while the game is paused.
  bool realTime = false;
};

// Calls `apply` every frame with the eased progress, first with 0 and last with exactly 1.
Routine Tween(float seconds, std::function<void(float)> apply, TweenStyle style = {});
// Both leave a destroyed object alone.
Routine ScaleTo(Ref<Object> object, Vec3 localScale, float seconds, TweenStyle style = {});
Routine MoveTo(Ref<Object> object, Vec3 localPosition, float seconds, TweenStyle style = {});

}  // namespace Korvan
