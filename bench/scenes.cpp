/*
 * Measures frames of single scenes, undrawn or drawn, and of the menu under a colour filter. Each
 * function starts a fresh game, brings it by commands to the state wanted and lets it settle, then
 * leaves the loop and the counters to FreshGame.
 */
#include "bench/harness.h"

namespace Korvan::Bench {
namespace {

void IdleFrame(benchmark::State& state, const char* scene) {
  FreshGame game(scene);
  game->Run("wait 10");
  game.MeasureFrames(state);
}
BENCHMARK_CAPTURE(IdleFrame, Gallery, "Gallery")->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleFrame, Menu, "MENU")->Iterations(3600)->Unit(benchmark::kMicrosecond);

void DrawnFrame(benchmark::State& state, const char* scene) {
  FreshGame game(scene, 960, 540);
  game->Run("wait 1");
  game.MeasureDrawing(state);
}
// Reported in wall time, because the main thread's CPU time leaves out waiting and the work of
// other threads.
BENCHMARK_CAPTURE(DrawnFrame, Gallery, "Gallery")
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Menu, "MENU")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Crowd, "Crowd")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

// The menu's home screen with a colour filter chosen, so that the two tell what the filter's pass costs.
void FilteredMenu(benchmark::State& state, const char* filter) {
  FreshGame game("MENU", 960, 540);
  for (const char* command : {"until tappable OPTIONS", "tap OPTIONS", "tap FILTER", "tap Filters/Choice"}) {
    game->Run(command);
  }
  game->Run(fmt::format("tap {}", filter));
  // Back to the home screen, so that both variants, having taken the same path, draw the same
  // picture but for the filter.
  game->Run("tap Options/Header/Back");
  game->Run("wait 1");
  game.MeasureDrawing(state);
}
BENCHMARK_CAPTURE(FilteredMenu, None, "No Filter")
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FilteredMenu, Ocean, "Ocean")
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvan::Bench
