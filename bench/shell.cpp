#include "bench/harness.h"
#include "game/shell/flow/change_scene.h"
#include "support/process.h"

namespace Korvan::Bench {
namespace {

// From the request to the scene's third drawn frame, in a new process that has shown only the scene before.
void ColdLoad(benchmark::State& state, const char* before, const char* scene) {
  for (auto _ : state) {
    const TemporaryFolder home;
    const FreePort nobody;
    Process game({{ProgramPath("korvan-drive"), "--size=960x540", "--server=" + nobody.Address(),
                   fmt::format("--scene={}", before)},
                  {{"KORVAN_HOME", home.Path()}},
                  home.Path() + "/log"});
    const auto run = [&](std::initializer_list<std::string> commands) {
      for (const std::string& command : commands) {
        game.WriteLine(command);
        if (Json::Parse(game.ReadLine().value())["ok"] != Json(true)) state.SkipWithError(command.c_str());
      }
    };
    run({"set-pref CurrentLevel 15", "wait 1", "film on", "wait 0.1", "load LoadingScreen", "wait 0.1"});
    const double start = SteadySeconds();
    run({fmt::format("load {}", scene), "wait 0.1"});
    state.SetIterationTime(SteadySeconds() - start);
  }
}
void FiveTimes(benchmark::internal::Benchmark* loads) {
  loads->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(ColdLoad, Menu, "Intro", "MENU")->Apply(FiveTimes);
BENCHMARK_CAPTURE(ColdLoad, Vuzad, "MENU", "Vuzad")->Apply(FiveTimes);
BENCHMARK_CAPTURE(ColdLoad, Capture, "MENU", "Capture Area - 15")->Apply(FiveTimes);
BENCHMARK_CAPTURE(ColdLoad, DeathMatch, "MENU", "DeathMatch_v1.2")->Apply(FiveTimes);

// The last level of a series, at a run and firing, after a look at every page of the store. Run it by itself:
// `rss_mb` is the whole process's.
void DrawnLevel(benchmark::State& state, const char* scene, int width, int height) {
  FreshGame game("MENU", width, height);
  game->Run("until tappable STORE");
  for (const char* page : {"STORE", "cash", "resources", "NoAdverts", "speacialOffers", "Section1", "Back"}) {
    game->Run(fmt::format("tap {}", page));
    game->Run("wait 0.5");
    game->Draw();
  }
  state.counters["store_rss_mb"] = game->Run("stats")["rss_mb"].AsDouble();
  game->Run("set-pref CurrentLevel 15");
  ChangeScene(scene);
  game->Run(fmt::format("until scene {}", scene));
  for (const char* command : {"wait 3", "key W down", "key MouseLeft down"}) game->Run(command);
  game.MeasureDrawing(state);
}
BENCHMARK_CAPTURE(DrawnLevel, Vuzad, "Vuzad", 960, 540)->Iterations(150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnLevel, Capture, "Capture Area - 15", 960, 540)
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnLevel, VuzadAt720, "Vuzad", 1280, 720)->Iterations(150)->Unit(benchmark::kMillisecond);

void SceneChanges(benchmark::State& state) {
  FreshGame game;
  const auto change = [&] {
    game->Run("until tappable OPTIONS");
    game->Run("tap OPTIONS");
    ChangeScene("MENU");
    game->Run("until scene LoadingScreen");
    game->Draw();
    game->Run("until tappable OPTIONS");
    game->Draw();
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
