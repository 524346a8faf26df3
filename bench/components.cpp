/*
 * Sets the cost of a world step with 10,000 components against that of a bare loop of virtual
 * calls over as many plain objects. Each iteration times both on the steady clock, and the medians
 * of the two series, with their ratio, become the counters.
 */
#include <algorithm>
#include <memory>

#include "app/pacer.h"
#include "bench/harness.h"
#include "engine/core/world.h"

namespace Korvan::Bench {
namespace {

constexpr int kCount = 10'000;

struct Plain {
  virtual ~Plain() = default;
  virtual void Update() = 0;
};

// Two kinds, so that the compiler can't guess the callee.
template <class Base, int kStep>
struct Counter : Base {
  void Update() override { count += kStep; }

  int count = 0;
};

double SecondsOf(const auto& work) {
  const double start = SteadySeconds();
  work();
  return SteadySeconds() - start;
}

// Sorts its own copy. An even count gives the upper of the two middle values, and at least one
// value is needed.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The two take turns, so that both meet the same load on the machine.
void ComponentUpdates(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> plain;
  for (int i = 0; i < kCount / 2; ++i) {
    plain.push_back(std::make_unique<Counter<Plain, 1>>());
    plain.push_back(std::make_unique<Counter<Plain, 2>>());
  }
  for (int i = 0; i < kCount / 2; ++i) {
    Object::Create("One")->Add<Counter<Component, 1>>();
    Object::Create("Two")->Add<Counter<Component, 2>>();
  }

  std::vector<double> loops, frames;
  for (auto _ : state) {
    loops.push_back(SecondsOf([&] {
      for (const auto& counter : plain) counter->Update();
    }));
    frames.push_back(SecondsOf([] { World::Step(1 / 60.f); }));
  }
  state.counters["plain_us"] = Median(loops) * 1e6;
  state.counters["frame_us"] = Median(frames) * 1e6;
  state.counters["ratio"] = Median(frames) / Median(loops);
  // No FreshGame owns these objects, so they are cleared here rather than left for the next
  // benchmark in the process.
  World::Clear();
}
BENCHMARK(ComponentUpdates)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvan::Bench
