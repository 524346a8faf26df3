/*
 * Runs coroutines as fibers that rest in one of three queues between turns. Awaiting a wait parks
 * the fiber, found through its frame's promise, with the innermost frame to resume. RunQueue then
 * tests each wait through Due and resumes the fibers that are ready. Stop ends a fiber from
 * outside or from within its own routine.
 */
#include "engine/core/routine.h"

#include <array>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/fiber.h"

namespace Korvan {
namespace {

// Never destroyed, so that what still waits when the process ends is no leak.
auto& queues = *new std::array<std::vector<Ref<Fiber>>, 3>;

std::vector<Ref<Fiber>>& QueueOf(Wait::Queue queue) { return queues[static_cast<int>(queue)]; }

}  // namespace

Fiber::Fiber(Owner owner, Routine started)
    : owner(owner), routine(std::move(started)), innermost(routine.frame) {
  routine.frame.promise().fiber = this;
}

Fiber& Fiber::Create(Owner owner, Routine routine) { return *new Fiber(owner, std::move(routine)); }

void Fiber::Resume() {
  executing = true;
  innermost.resume();
  executing = false;
  // An exception that left the outermost routine was stored in its promise. await_resume throws it
  // again here, inside the guard.
  if (routine.frame.done()) Faults::Guard(owner, [this] { routine.await_resume(); });
  if (routine.frame.done() || !Alive()) Stop();
}

void Fiber::Stop() {
  Expire();
  // A routine can stop itself while it runs, and its frame must not be freed then. Resume and Due
  // call Stop again once executing is false.
  if (!executing) delete this;
}

void Fiber::Suspend(std::coroutine_handle<> frame, Wait& until, Wait::Queue queue) {
  innermost = frame;
  wait = &until;
  waitingSince = Time::Frame();
  QueueOf(queue).emplace_back(this);
}

// A predicate is the routine's own code: it may throw, or stop the routine.
bool Fiber::Due() {
  bool ready = false;
  executing = true;
  try {
    if (owner.Alive()) ready = wait->Ready();
  } catch (...) {
    Faults::ReportCurrent(owner);
    Expire();
  }
  executing = false;
  if (Alive() && owner.Alive()) return ready;
  Stop();
  return false;
}

void Fiber::RunQueue(Wait::Queue queue) {
  std::vector<Ref<Fiber>>& waiting = QueueOf(queue);
  // The count is fixed up front, so a fiber that waits again lands behind it and keeps until the
  // next turn.
  for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
    Fiber* fiber = waiting[i].Get();
    if (!fiber || (queue == Wait::Queue::Frame && fiber->waitingSince == Time::Frame()) || !fiber->Due())
      continue;
    // Cleared before resuming, since the fiber may queue itself again and would otherwise be
    // listed twice.
    waiting[i] = nullptr;
    fiber->Resume();
  }
  std::erase(waiting, Ref<Fiber>());
}

void Fiber::StopAll() {
  for (auto& waiting : queues) {
    for (const Ref<Fiber>& fiber : std::exchange(waiting, {})) {
      if (fiber) fiber->Stop();
    }
  }
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().fiber->Suspend(frame, *this, queue); }

Seconds::Seconds(double seconds) : end(Time::Now() + seconds) {}
bool Seconds::Ready() { return Time::Now() >= end; }

RealSeconds::RealSeconds(double seconds) : end(Time::RealNow() + seconds) {}
bool RealSeconds::Ready() { return Time::RealNow() >= end; }

void Running::Stop() const {
  if (Entity* entity = fiber.Get()) static_cast<Fiber*>(entity)->Stop();
}

Running RunTask(Owner owner, Routine routine) {
  if (!owner.Alive()) return {};
  Fiber& fiber = Fiber::Create(owner, std::move(routine));
  // Taken before Resume, which deletes the fiber if the routine ends without waiting.
  const Running running(fiber);
  fiber.Resume();
  return running;
}

}  // namespace Korvan
