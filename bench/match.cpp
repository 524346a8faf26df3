#include "bench/harness.h"

namespace Korvan::Bench {
namespace {

// The own character with the whole match kit.
void MatchFrame(benchmark::State& state, bool fighting) {
  FreshGame game("Practice Yard");
  game->Run("wait 3");
  game->Run("aim-at Dummy");
  game->Run(fighting ? "key MouseLeft down" : "wait 1");
  game.MeasureFrames(state);
}
BENCHMARK_CAPTURE(MatchFrame, Idle, false)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MatchFrame, Firing, true)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvan::Bench
