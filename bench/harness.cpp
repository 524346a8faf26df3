/*
 * Starts and tears down the game that benchmarks run in, and turns its frames into counters. The
 * constructor points the process at a temporary home and opens a session, which the measuring
 * methods then step in the timed loop. They clear the session's timings beforehand, so that setup
 * stays out of the percentiles.
 */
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
  // The 1 replaces the value an earlier game in this process left, which names that game's folder.
  setenv("KORVAN_HOME", home.Path().c_str(), 1);
  Drive::SessionOptions options;
  // All three services point at a port where nobody answers, which keeps the game offline.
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
  // The session closes before the content and input it may still use are dropped; being optional,
  // it needn't wait for the members' own destruction.
  session.reset();
  Resources::ReleaseAll();
  Input::Reset();
}

void FreshGame::MeasureFrames(benchmark::State& state) {
  session->ClearTimings();
  std::int64_t allocations = 0, allocatingFrames = 0;
  for (auto _ : state) {
    const std::int64_t before = Allocations();
    session->Step();
    allocations += Allocations() - before;
    // Adds a bool: a frame with one allocation and a frame with fifty both count as 1.
    allocatingFrames += Allocations() > before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["p99_ms"] = session->LogicMilliseconds(0.99);
  state.counters["objects"] = World::ObjectCount();
  // Compared with the constructor's reading, so that faults from an earlier benchmark don't fail
  // this one.
  if (Faults::Count() > earlierFaults) state.SkipWithError("the game met a fault");
}

void FreshGame::MeasureDrawing(benchmark::State& state) {
  using Drive::DrawnFrame;
  // The first frames compile shaders and upload, which a player sees no more of than a fade.
  session->SetFilming(true);
  session->Step(6);
  session->ClearTimings();
  const std::int64_t before = Allocations();
  for (auto _ : state) {
    session->Step(2);
  }
  state.counters["allocations"] = {static_cast<double>(Allocations() - before),
                                   benchmark::Counter::kAvgIterations};
  session->SetFilming(false);

  const auto add = [&](const char* name, double DrawnFrame::* figure, double share) {
    state.counters[name] = Percentile(session->DrawnFrames(), figure, share);
  };
  add("p50_ms", &DrawnFrame::milliseconds, 0.5);
  add("p99_ms", &DrawnFrame::milliseconds, 0.99);
  add("cpu_ms", &DrawnFrame::cpuMilliseconds, 0.5);
  add("draw_calls", &DrawnFrame::drawCalls, 1);
  add("triangles", &DrawnFrame::triangles, 1);
  state.counters["rss_mb"] = session->Run("stats")["rss_mb"].AsDouble();
}

}  // namespace Korvan::Bench
