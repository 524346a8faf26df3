#include "bench/harness.h"

#include <cstdlib>

#include "engine/content/resources.h"
#include "engine/core/fault.h"
#include "engine/core/world.h"
#include "engine/input/inject.h"
#include "engine/render/drawing.h"

namespace Korvan::Bench {

FreshGame::FreshGame(std::string scene, int width, int height, double speed)
    : earlierFaults(Faults::Count()) {
  setenv("KORVAN_HOME", home.Path().c_str(), 1);
  Drive::SessionOptions options;
  for (const char* peer : {"server", "relay", "ntp"}) options.settings[peer] = nobody.Address();
  options.width = width;
  options.height = height;
  options.scene = std::move(scene);
  options.seed = 1;
  options.speed = speed;
  session.emplace(options);
  // Unaccepted, the privacy notice covers the menu.
  session->Run("set-pref PrivacyPolicy \"1\"");
}

FreshGame::~FreshGame() {
  session.reset();
  Resources::ReleaseAll();
  Input::Reset();
}

void FreshGame::MeasureFrames(benchmark::State& state) {
  session->ClearTimings();
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = Allocations();
    session->Step();
    allocations += Allocations() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
  state.counters["p99_ms"] = session->LogicMilliseconds(0.99);
  state.counters["objects"] = World::ObjectCount();
  if (Faults::Count() > earlierFaults) state.SkipWithError("the game met a fault");
}

void FreshGame::MeasureDrawing(benchmark::State& state) {
  // The first one compiles shaders and uploads.
  session->Capture();
  for (auto _ : state) {
    session->Step();
    benchmark::DoNotOptimize(session->Capture());
  }
  state.counters["draw_calls"] = Drawing::Stats().drawCalls;
  state.counters["triangles"] = Drawing::Stats().triangles;
}

}  // namespace Korvan::Bench
