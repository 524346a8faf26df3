/*
 * Times A* searches on a grid with obstacles. Setup builds the houses, then the grid, and each
 * iteration draws a walkable start, a walkable goal near it and searches between them. The drawing
 * is part of the time measured.
 */
#include "game/singleplayer/agents/path_finding.h"

#include <fmt/core.h>

#include "bench/harness.h"
#include "engine/core/random.h"

namespace Korvan::Bench {
namespace {

// On 200 by 200 nodes among a hundred houses, between walkable points up to that many nodes apart on each
// axis.
void PathSearches(benchmark::State& state) {
  using namespace Drellmoor::AI;
  const FreshGame game("Drive");
  for (int i = 0; i < 100; ++i) {
    // Houses stand every 20 units from -90 to 90: i = 37 goes to x 50, z -30.
    BuildFromText(fmt::format("{{position: [{}, 0, {}], BoxCollider: {{size: [{}, 4, {}]}}}}",
                              i % 10 * 20 - 90, i / 10 * 20 - 90, Random::Range(6, 15),
                              Random::Range(6, 15)));
  }
  const auto grid = BuildFromText("{TavrinGrid: {gridWorldSize: 200, nodeRadius: 0.5, unwalkableMask: [0]}}")
                        ->Get<TavrinGrid>();
  // Called by hand, and after the houses, whose colliders decide which nodes are walkable.
  grid->Start();

  const auto near = [&](Vec3 center, float reach) {
    for (;;) {
      const Vec3 point = center + Vec3(Random::Range(-reach, reach), 0, Random::Range(-reach, reach));
      // Draws again when a point falls off the grid, as 105 does, or into a house.
      if (std::max(std::abs(point.x), std::abs(point.z)) < 100 && grid->NodeFromWorldPoint(point).walkable)
        return point;
    }
  };
  PathFinding finder(grid);
  double found = 0;
  for ([[maybe_unused]] auto search : state) {
    const Vec3 from = near(Vec3(0), 100);
    found += finder.FindASTARPath(from, near(from, static_cast<float>(state.range(0)))).empty() ? 0 : 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["found"] = {found, benchmark::Counter::kAvgIterations};
}
BENCHMARK(PathSearches)->Arg(20)->Arg(200)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvan::Bench
