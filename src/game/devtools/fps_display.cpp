/*
 * Smooths the real frame time and shows it with the frame rate and its lowest and highest values.
 * Update passes each frame's time to Measure, which does the work, and SixtyFps restarts the
 * extremes. Wake publishes the instance through a static reference.
 */
#include "game/devtools/fps_display.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/graphics.h"
#include "engine/ui/text.h"

namespace Korvan {

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
  using Self = FPSDisplay;
  KORVAN_FIELD_LIST(type, fpsText, fontSize)
  type.Operation("SixtyFps", &Self::SixtyFps);
}

void FPSDisplay::Wake() {
  // A root of its own, a canvas, so that keeping it keeps nothing else.
  Self().KeepAcrossLoads();
  shown = this;
}

void FPSDisplay::OnDestroy() {
  // An overlay that is no longer the published one leaves the reference alone.
  if (shown.Get() == this) shown = {};
}

void FPSDisplay::Update() { Measure(Time::UnscaledDelta()); }

void FPSDisplay::Measure(float unscaledDelta) {
  // A tenth of the way each frame: from 0.020 s, a frame of 0.030 s gives 0.021 s, shown as 47
  // fps.
  deltaTime += (unscaledDelta - deltaTime) * 0.1f;
  if (deltaTime <= 0) return;
  const float fps = 1 / deltaTime;
  minFPS = std::min(minFPS, fps);
  maxFPS = std::max(maxFPS, fps);
  if (fpsText) {
    fpsText->SetText(fmt::format("ms {}, fps {}, minFPS{}, maxFPS{}", static_cast<int>(deltaTime * 1000),
                                 static_cast<int>(fps), static_cast<int>(minFPS), static_cast<int>(maxFPS)));
  }
}

void FPSDisplay::SixtyFps() {
  Graphics::SetTargetFrameRate(60);
  minFPS = 10000;
  maxFPS = 0;
}

}  // namespace Korvan
