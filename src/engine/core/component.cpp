/*
 * Runs a component's routines, tasks and delayed calls. All of them pass through Begin, which puts
 * the coroutine in a fiber, lists it in `work` with its kind and name, and runs it to its first
 * wait. Stopping passes through StopWork, where kind and name decide which entries are reached.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/fiber.h"
#include "engine/core/life.h"

namespace Korvan {
namespace {

// Lets a routine count as ended while it runs its last statements.
struct Retire : std::suspend_always {
  // Returning false resumes the coroutine at once. CallOnce awaits this before its call, so the
  // call no longer counts as pending while it runs and may schedule a successor under the same
  // name.
  bool await_suspend(Routine::Frame frame) {
    frame.promise().fiber->Stop();
    return false;
  }
};

Routine CallOnce(float delay, std::function<void()> call) {
  co_await Seconds(delay);
  co_await Retire();
  call();
}

Routine CallRepeatedly(Owner owner, float firstDelay, float period, std::function<void()> call) {
  // Counts from the planned time, so small delays don't add up, but never plans in the past. With
  // period 1 and a call planned for 5, the next is at 6; if the clock already shows 8, it is at 8,
  // and the missed calls are dropped.
  for (double next = Time::Now() + firstDelay;; next = std::max(next + period, Time::Now())) {
    co_await Seconds(next - Time::Now());
    Faults::Guard(owner, call);
  }
}

}  // namespace

std::string Component::Path() const { return self->Path() + ':' + type->name; }

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before Wake only the flag is stored.
  if (awake) Life::Refresh(*this);
}

Running Component::Begin(Routine routine, WorkKind kind, std::string name) {
  if (!Alive()) return {};
  // Ended entries are removed only here, so other code must check `running`.
  std::erase_if(work, [](const Work& old) { return !old.running; });
  // Listed before it runs, since its first steps may already deactivate the object.
  Fiber& fiber = Fiber::Create(this, std::move(routine));
  // A local handle, because work begun during Resume may move the list's entries.
  const Running running(fiber);
  work.push_back({running, kind, std::move(name)});
  fiber.Resume();
  return running;
}

void Component::StopWork(const std::function<bool(const Work&)>& matches) {
  // By index: the destructors in a stopped routine may begin other work.
  for (std::size_t i = 0; i < work.size(); ++i) {
    if (matches(work[i])) work[i].running.Stop();
  }
}

Running Component::Run(Routine routine) {
  if (self->IsActive()) return Begin(std::move(routine), WorkKind::Routine);
  Log::Warning("A routine was not started, because {} is inactive", Path());
  return {};
}

Running Component::RunTask(Routine routine) { return Begin(std::move(routine), WorkKind::Task); }

void Component::StopRoutines() {
  StopWork([](const Work& one) { return one.kind != WorkKind::Call; });
}

Running Component::After(float seconds, std::function<void()> call, std::string name) {
  return Begin(CallOnce(seconds, std::move(call)), WorkKind::Call, std::move(name));
}

Running Component::Every(float firstDelay, float period, std::function<void()> call, std::string name) {
  return Begin(CallRepeatedly(this, firstDelay, period, std::move(call)), WorkKind::Call, std::move(name));
}

void Component::CancelCalls(std::string_view name) {
  // An empty name matches the calls that were given none.
  StopWork([name](const Work& one) { return one.kind == WorkKind::Call && one.name == name; });
}

void Component::CancelAllCalls() {
  StopWork([](const Work& one) { return one.kind == WorkKind::Call; });
}

bool Component::IsCallPending(std::string_view name) const {
  return std::ranges::any_of(work, [name](const Work& one) {
    return one.kind == WorkKind::Call && one.name == name && one.running;
  });
}

}  // namespace Korvan
