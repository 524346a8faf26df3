#include "bench/harness.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "game/shell/flow/change_scene.h"

namespace Korvan::Bench {
namespace {

// From the request to the scene's first drawn frame, with nothing cached from the last visit but parsed
// files.
void LoadScene(benchmark::State& state, const char* scene) {
  FreshGame game;
  game->Run("until tappable OPTIONS");
  game->Capture();
  for (auto _ : state) {
    state.PauseTiming();
    Scenes::LoadNow("LoadingScreen");
    Resources::ReleaseUnused();
    game->Run("wait 0.1");
    state.ResumeTiming();
    Scenes::LoadNow(scene);
    game->Run("wait 0.1");
    game->Capture();
  }
}
BENCHMARK_CAPTURE(LoadScene, Menu, "MENU")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadScene, Town, "Vuzad")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadScene, Capture, "Capture Area - 15")
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void SceneChanges(benchmark::State& state) {
  FreshGame game;
  const auto change = [&] {
    game->Run("until tappable OPTIONS");
    game->Run("tap OPTIONS");
    ChangeScene("MENU");
    game->Run("until scene LoadingScreen");
    game->Capture();
    game->Run("until tappable OPTIONS");
    game->Capture();
    return game->Run("stats");
  };
  // Until each loading picture has probably been seen, and the driver's caches are warm.
  for (int i = 0; i < 5; ++i) change();
  const Json first = change();
  Json last;
  for (auto _ : state) last = change();
  for (const std::string figure : {"rss_mb", "objects"}) {
    state.counters[figure + "_growth"] = last[figure].AsDouble() - first[figure].AsDouble();
  }
}
BENCHMARK(SceneChanges)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvan::Bench
