/*
 * Times the advance of all animators alone, over 46 figures kept changing state. Setup
 * instantiates them and sets their parameters once; each iteration then sets two triggers on one
 * figure and calls Animator::AdvanceAll directly, without stepping the rest of the game.
 */
#include "bench/harness.h"
#include "engine/animation/animator.h"
#include "engine/content/resources.h"

namespace Korvan::Bench {
namespace {

// Forty zombies and six armed players, all moving and changing state.
void Figures(benchmark::State& state) {
  FreshGame game("LineUpWeapons");
  game->Run("wait 0.1");
  std::vector<Ref<Animator>> animators;
  for (int i = 0; i < 46; ++i) {
    const bool player = i < 6;
    const Ref<Object> figure =
        Instantiate(Resources::Require<Template>(player ? "Figures/Posed/Character_Alex" : "Figures/Zombie"));
    const Ref<Animator> animator = animators.emplace_back(figure->Get<Animator>());
    for (const char* parameter : {"speed", "moveX", "moveZ", "aim"})
      animator->SetFloat(parameter, 1.f + i % 3);
  }

  const std::int64_t before = Allocations();
  std::size_t frame = 0;
  for (auto _ : state) {
    // Integer division keeps to one figure for four frames: frames 0 to 3 trigger figure 0, 4 to 7
    // figure 1, and frame 184 comes back to figure 0.
    for (const char* trigger : {"Attack", "fire"})
      animators[frame / 4 % animators.size()]->SetTrigger(trigger);
    Animator::AdvanceAll();
    ++frame;
  }
  state.counters["allocations"] = {static_cast<double>(Allocations() - before),
                                   benchmark::Counter::kAvgIterations};
}
BENCHMARK(Figures)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvan::Bench
