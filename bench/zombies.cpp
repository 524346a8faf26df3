/*
 * Measures what a crowd of zombies costs, as simulated frames and as drawn ones, and what
 * rebuilding the navigation mesh costs. The horde benchmarks load the town, wait a second, call
 * StartFight, let the crowd develop for a while and only then measure. The sight passed to
 * StartFight decides whether the zombies hunt or wander.
 */
#include "bench/harness.h"
#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "services/controller/health/health.h"
#include "services/zombie/zombie_detection.h"

namespace Korvan::Bench {
namespace {

// Circle takes only the height from this, while BakeTown uses the whole point for its lookup.
constexpr Vec3 kSquare{0, 0.12f, -11};

// Stands in for another player: it runs rings around the fountain, so the zombies must keep planning.
Routine Circle(Ref<Object> runner, float angle) {
  constexpr float kRadius = 10, kSpeed = 4;
  for (;; co_await NextFrame()) {
    // Speed over radius is the turn in radians: 4 / 10 = 0.4, or about 22.9 degrees a second, so a
    // lap takes some 15.7 seconds at any frame rate.
    angle += glm::degrees(kSpeed / kRadius) * Time::Delta();
    runner->SetPosition(Euler({0, angle, 0}) * Vec3(0, kSquare.y, kRadius));
    // A quarter turn past the radius is the tangent: at angle 0 the runner stands towards +z and
    // moves towards +x.
    runner->SetRotation(Euler({0, angle + 90, 0}));
  }
}

// Six players on the square of Vuzad, and zombies from all over the town who see that far.
void StartFight(std::int64_t zombies, float sight) {
  FindWithTag("Player")->Get<Health>()->invulnerable = true;
  for (int i = 0; i < 5; ++i) {
    const Ref<Object> runner = BuildFromText(
        "{use: Figures/Character_Rico, tag: Player, layer: $layer.character, Animator: {parameters: {moveZ: "
        "4}},"
        " Rigidbody: {isKinematic: true}, CapsuleCollider: {radius: 0.35, height: 1.8, center: [0, 0.9, "
        "0]}}");
    // Starts at 0, 72, 144, 216 and 288 degrees, which spreads the five evenly over the ring.
    RunTask(runner, Circle(runner, 72.f * static_cast<float>(i)));
  }
  const Ref<Object> lairs = BuildFromText("children: [{position: $at, repeat: vuzad/sites/zombies}]");
  const auto kind = Resources::Require<Template>("zombies/zombie");
  for (std::int64_t i = 0; i < zombies; ++i)
    Instantiate(kind, Random::Pick(lairs->Children())->Position(), Quat())
        ->Get<ZombieDetection>()
        ->Hunt("Player", sight);
}

// From their first steps to the brawl on the square.
void HordeFrame(benchmark::State& state) {
  FreshGame game("Town Walk");
  game->Run("wait 1");
  StartFight(state.range(0), 200);
  game->Run("wait 1");
  game.MeasureFrames(state);
}
// The argument is the number of zombies. The iterations are fixed because the load changes as the
// fight develops, and another count would cover another stretch of it.
BENCHMARK(HordeFrame)->Arg(40)->Arg(160)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// They wander, and notice nobody.
void IdleHorde(benchmark::State& state) {
  FreshGame game("Town Walk");
  game->Run("wait 1");
  StartFight(40, 0);
  game->Run("wait 20");
  game.MeasureFrames(state);
}
BENCHMARK(IdleHorde)->Iterations(3600)->Unit(benchmark::kMicrosecond);

void DrawnHorde(benchmark::State& state, float sight, const char* view) {
  FreshGame game("Town Walk", 960, 540);
  game->Run("wait 1");
  StartFight(40, sight);
  game->Run("wait 40");
  game->Run(view);
  game->Run("wait 0.6");
  game.MeasureDrawing(state);
}
BENCHMARK_CAPTURE(DrawnHorde, Roaming, 26, "visit 0 -16 0")
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnHorde, AllInView, 200, "visit 0 -24 0")
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnHorde, AcrossTheTown, 26, "visit 62 25 250")
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BakeTown(benchmark::State& state) {
  const FreshGame game("Town Walk");
  const Ref<NavMeshSurface> surface = NavMeshSurface::Current();
  for ([[maybe_unused]] auto bake : state) {
    surface->Rebake();
    // The lookup is timed along with the bake.
    benchmark::DoNotOptimize(surface->Nearest(kSquare));
  }
}
BENCHMARK(BakeTown)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvan::Bench
