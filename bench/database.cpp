#include "game/backend/data/database.h"

#include "bench/harness.h"
#include "game/backend/data/saved/currencies.h"

namespace Korvan::Bench {
namespace {

// What a label does every frame.
void ReadCash(benchmark::State& state) {
  const FreshGame game;
  Database::Cash += 1;
  const std::int64_t before = Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(Database::Cash.Get());
  state.counters["allocations"] = static_cast<double>(Allocations() - before);
}
BENCHMARK(ReadCash);

// What an upload costs the frame, with every property stored.
void WriteGameData(benchmark::State& state) {
  const FreshGame game;
  Database::ApplyGameData(Database::GameData());
  for (auto _ : state) benchmark::DoNotOptimize(Database::GameData());
}
BENCHMARK(WriteGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvan::Bench
