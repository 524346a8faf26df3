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
BENCHMARK_CAPTURE(DrawnFrame, Gallery, "Gallery")
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Menu, "MENU")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Crowd, "Crowd")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvan::Bench
