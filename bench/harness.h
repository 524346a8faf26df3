#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "drive/session.h"
#include "support/free_port.h"
#include "support/world_test.h"

namespace Korvan::Bench {

// How often this thread has called operator new.
std::int64_t Allocations();

// The real game in this process: offline, on a fresh profile and with a fixed seed. It takes korvan-drive's
// commands, as in game->Run("tap PLAY").
class FreshGame {
 public:
  // Starts in a scene of content/ or tests/content/, or else as a player's game does.
  // With a speed its frames keep time with other processes.
  explicit FreshGame(std::string scene = {}, int width = 1280, int height = 720, double speed = 0);
  ~FreshGame();

  Drive::Session* operator->() { return &*session; }

  // One frame without drawing is one iteration. Adds `allocations` a frame, `allocating_frames`, `p99_ms`
  // and `objects`.
  void MeasureFrames(benchmark::State& state);
  // Two steps and one drawn frame are one iteration. Adds their `p50_ms` and `p99_ms` on the wall clock,
  // `cpu_ms` over all threads, the most `draw_calls` and `triangles` of any frame, `allocations` and
  // `rss_mb`.
  void MeasureDrawing(benchmark::State& state);

 private:
  TemporaryFolder home;
  FreePort nobody;
  int earlierFaults;
  std::optional<Drive::Session> session;
};

}  // namespace Korvan::Bench
