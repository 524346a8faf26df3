/*
 * Paces, pumps events and steps the world once per round until a quit is asked for; presenting the
 * window is part of the step's Draw phase.
 */
#include "app/main_loop.h"

#include <utility>

#include "app/governor.h"
#include "app/pacer.h"
#include "app/signals.h"
#include "app/window.h"
#include "app/window_events.h"
#include "engine/core/world.h"
#include "engine/render/drawing.h"
#include "engine/render/graphics.h"

namespace Korvan {
namespace {

// Frames go on while the window is minimised, since a match and its connections don't wait.
constexpr int kMinimisedFrameRate = 30;

double FramePeriod(const Window& window) {
  const int rate = window.IsMinimised() ? kMinimisedFrameRate : Graphics::TargetFrameRate();
  // A rate of zero or less means no cap: the period is 0 and the pacer doesn't hold frames back.
  return rate > 0 ? 1.0 / rate : 0;
}

}  // namespace

void RunMainLoop(Window& window) {
  const Entity loop;
  World::At(World::Phase::Draw).Add(loop, [&] { window.Present(); });

  Pacer pacer(0);
  Governor governor;
  for (double last = SteadySeconds(); !ShouldQuit();) {
    pacer.Await(FramePeriod(window));
    PumpEvents(window);
    const double now = SteadySeconds();
    World::Step(static_cast<float>(now - std::exchange(last, now)));
    if (Drawing::HasGpu() || !Drawing::ShowedWorld() || window.IsMinimised()) continue;
    // Counted from after the pacer's sleep, so that idle time doesn't pass for work.
    governor.Note(SteadySeconds() - now);
    Graphics::SetLimits(governor.Limits());
  }
}

}  // namespace Korvan
