#include "bench/harness.h"
#include "game/menus/graphics/quality_controller.h"
#include "game/shell/flow/change_scene.h"

namespace Korvan::Bench {
namespace {

// Vuzad's level 15 at a run and firing, at 960x540, under stored graphics settings that the menu puts in
// force as it would after a restart.
void DrawnSettings(benchmark::State& state, int quality, float resolutionLevel) {
  // Each game here is a run of its own.
  GameQualityController::isGetDefaultValue = GameQualityController::isChangedResolution = false;
  FreshGame game("Empty", 960, 540);
  game->Run(fmt::format("set-pref QualityLevel {}", quality));
  game->Run(fmt::format("set-pref ResolutionLevel {:.1f}", resolutionLevel));
  game->Run("set-pref CurrentLevel 15");
  ChangeScene("MENU");
  game->Run("until tappable STORE");
  ChangeScene("Vuzad");
  game->Run("until scene Vuzad");
  for (const char* command : {"wait 3", "key W down", "key MouseLeft down"}) game->Run(command);
  const Json drawn = game->Run("graphics");
  state.counters["quality"] = drawn["quality"].AsDouble();
  state.counters["rows"] = drawn["render_size"]["y"].AsDouble();
  game.MeasureDrawing(state);
}
void Drawn(benchmark::internal::Benchmark* frames) { frames->Iterations(150)->Unit(benchmark::kMillisecond); }
BENCHMARK_CAPTURE(DrawnSettings, Quality0, 0, 2)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, Quality1, 1, 2)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, Quality2, 2, 2)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, Quality3, 3, 2)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, Quality4, 4, 2)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, Quality5, 5, 2)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, Half, 5, 0)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, ThreeQuarters, 5, 1)->Apply(Drawn);
BENCHMARK_CAPTURE(DrawnSettings, LowestOfAll, 0, 0)->Apply(Drawn);

}  // namespace
}  // namespace Korvan::Bench
