/*
 * Keeps the clocks and drives the frame. Step advances time once, then runs the phases, the
 * component calls and the fiber queues in a fixed order, with destruction last. Post and
 * RequestQuit can be called from other threads: one goes through a locked list, the other through
 * an atomic flag. Quit and Clear tear the world down.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/fault.h"
#include "engine/core/fiber.h"
#include "engine/core/life.h"
#include "engine/core/schedule.h"

namespace Korvan {
namespace {

struct Clocks {
  double now = 0, realNow = 0;
  // Game time that the fixed steps have not covered yet.
  double unstepped = 0;
  float delta = 0, unscaledDelta = 0;
  float scale = 1, maxDelta = 1 / 3.f;
  bool inFixedStep = false;
} clocks;
std::int64_t frame = 0;

std::array<Event<>, static_cast<int>(World::Phase::Draw) + 1> phases;
std::array<Event<>, static_cast<int>(World::QuitStage::ReleaseResources) + 1> quitStages;
std::atomic<bool> quitRequested;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// The calls are taken out under the lock and run after it is released, so a posted call may itself
// Post. That one runs in the next Step.
std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(postedMutex);
  return std::exchange(posted, {});
}

void Advance(float realSeconds) {
  ++frame;
  clocks.unscaledDelta = realSeconds;
  // The cap comes before the scale. Two real seconds at scale 0.5 and a cap of 1/3 advance the
  // game by 1/6, but realNow by 2.
  clocks.delta = std::min(realSeconds, clocks.maxDelta) * clocks.scale;
  clocks.realNow += realSeconds;
  clocks.now += clocks.delta;
  clocks.unstepped += clocks.delta;
}

void RunFixedSteps() {
  // The remainder carries over: 2.5 steps' worth of time runs two steps and leaves half a step,
  // which FixedBlend gives as 0.5.
  for (; clocks.unstepped >= Time::kFixedStep; clocks.unstepped -= Time::kFixedStep) {
    // Done before the flag is set, so that these Starts still read the frame's own Delta.
    Schedule::Start();
    clocks.inFixedStep = true;
    Schedule::FixedStep();
    World::At(World::Phase::Physics)();
    Fiber::RunQueue(Wait::Queue::FixedStep);
    clocks.inFixedStep = false;
  }
}

}  // namespace

float Time::Delta() { return clocks.inFixedStep ? kFixedStep : clocks.delta; }
float Time::UnscaledDelta() { return clocks.unscaledDelta; }
double Time::Now() { return clocks.now; }
double Time::RealNow() { return clocks.realNow; }
std::int64_t Time::Frame() { return frame; }
// During a fixed step its time is not yet subtracted, so the ratio can be 1 or more and needs the
// clamp.
float Time::FixedBlend() { return Clamp01(static_cast<float>(clocks.unstepped / kFixedStep)); }
float Time::Scale() { return clocks.scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.f); }
void Time::SetMaxDelta(float seconds) { clocks.maxDelta = seconds; }

namespace World {

Event<>& At(Phase phase) { return phases[static_cast<int>(phase)]; }
Event<>& At(QuitStage stage) { return quitStages[static_cast<int>(stage)]; }

void Step(float realSeconds) {
  Advance(realSeconds);
  At(Phase::Load)();
  Schedule::Start();
  for (const auto& call : TakePosted()) Faults::Guard(Owner::Forever(), call);
  At(Phase::Network)();
  At(Phase::Input)();
  At(Phase::Interact)();
  RunFixedSteps();
  Schedule::Update();
  Fiber::RunQueue(Wait::Queue::Frame);
  At(Phase::Animation)();
  Schedule::LateUpdate();
  // Starts what LateUpdate enabled, ahead of layout and drawing.
  Schedule::Start();
  At(Phase::Layout)();
  At(Phase::Draw)();
  Fiber::RunQueue(Wait::Queue::EndOfFrame);
  Life::DestroyDue();
}

void Post(std::function<void()> call) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(call));
}

std::uint64_t HierarchyVersion() { return Life::version; }
int ObjectCount() { return Life::objectCount; }

void NotifyPause(bool paused) {
  Life::Notify([paused](Component& component) { component.OnPause(paused); });
}

void NotifyFocus(bool focused) {
  Life::Notify([focused](Component& component) { component.OnFocus(focused); });
}

void RequestQuit() { quitRequested = true; }
bool QuitRequested() { return quitRequested; }

void Quit() {
  Life::Notify(&Component::OnQuit);
  Life::DestroyEverything();
  for (const Event<>& stage : quitStages) stage();
  Clear();
}

void Clear() {
  Life::DestroyEverything();
  Fiber::StopAll();
  // Drops the posted calls without running them.
  TakePosted();
  Life::DestroyDue();
  // The frame counter is kept apart from the clocks and goes on counting.
  clocks = {};
  quitRequested = false;
}

}  // namespace World
}  // namespace Korvan
