/*
 * Measures the physics phase by itself, and whole frames of a character in the same scene. For the
 * first, kinematic capsules circle among 1,500 boxes and the phase is called directly; for the
 * second, commands set the character going and FreshGame steps the frames.
 */
#include "engine/physics/physics.h"

#include <fmt/core.h>

#include "bench/harness.h"
#include "engine/core/world.h"

namespace Korvan::Bench {
namespace {

// A town's worth of boxes, and triggers among them.
void BuildTown() {
  for (int i = 0; i < 1500; ++i) {
    // Rows of 39, five units apart: i = 40 stands at x -92, z -92. Every fiftieth box is a
    // trigger, 30 in all.
    BuildFromText(fmt::format("{{position: [{}, 1, {}], BoxCollider: {{size: 2, isTrigger: {}}}}}",
                              i % 39 * 5 - 97, i / 39 * 5 - 97, i % 50 == 0));
  }
}

// The fixed step alone, with that many capsules on the move.
void PhysicsStep(benchmark::State& state) {
  const FreshGame game("Controller Yard");
  BuildTown();
  std::vector<Ref<Object>> walkers(state.range(0));
  for (Ref<Object>& walker : walkers)
    walker = BuildFromText("{Rigidbody: {isKinematic: true}, CapsuleCollider: {}}");
  float time = 0;
  const std::int64_t allocations = Allocations();
  for ([[maybe_unused]] auto step : state) {
    time += Time::kFixedStep;
    for (float ring = 5; const Ref<Object>& walker : walkers) {
      // The angle grows by 2 / ring a second, so every walker covers 2 units a second whatever its
      // radius. Radii run from 5 to 27.5 with 46 walkers and to 96.5 with 184.
      walker->SetPosition(Vec3(std::cos(time * 2 / ring + ring), 0, std::sin(time * 2 / ring + ring)) * ring);
      ring += 0.5f;
    }
    World::At(World::Phase::Physics)();
  }
  state.counters["allocations"] = {static_cast<double>(Allocations() - allocations),
                                   benchmark::Counter::kAvgIterations};
}
BENCHMARK(PhysicsStep)->Arg(46)->Arg(184)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void YardFrame(benchmark::State& state, bool fighting) {
  FreshGame game("Controller Yard");
  game->Run("walk-to /Rifle");
  game->Run("wait 3");
  if (fighting) {
    for (const char* key : {"key W down", "key MouseLeft down"}) game->Run(key);
  }
  game.MeasureFrames(state);
}
BENCHMARK_CAPTURE(YardFrame, Idle, false)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YardFrame, WalkingAndFiring, true)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvan::Bench
