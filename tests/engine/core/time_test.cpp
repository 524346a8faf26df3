/*
 * Checks when waiting code resumes, in routines, delayed calls, tweens, events and promises, and
 * how game time differs from real time. The journal cases start a probe, give it work, advance the
 * world by chosen amounts and compare the entries. The event and promise cases take no world steps
 * and collect text instead.
 */
#include "engine/core/promise.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "probe.h"

namespace Korvan {
namespace {

using Timing = ProbeTest;

// Takes its arguments by value, since they must outlive the caller's expression while the routine
// is suspended. A null probe faults on the first line, before anything is awaited.
template <class Awaited>
Routine NoteAfter(Ref<Probe> probe, Awaited awaited, std::string notice) {
  Probe& self = *probe;
  co_await std::move(awaited);
  self.Note(notice);
}

Routine NoteEach(Probe& probe, Wait (*wait)(), std::string notice) {
  for (;;) {
    co_await wait();
    probe.Note(notice);
  }
}

TEST_F(Timing, AFrameRunsItsPhasesInOrder) {
  const auto a = Started<Ticker>("A");
  using enum World::Phase;
  // Added in the order draw, input, network, so the journal shows that the phase sets the order
  // and not the adding.
  for (const auto& [phase, name] : {std::pair{Draw, "draw"}, {Input, "input"}, {Network, "network"}}) {
    World::At(phase).Add(a, [a, name] { a->Note(name); });
  }
  a->Run(NoteEach(*a, EndOfFrame, "end1"));
  a->Run(NoteEach(*a, EndOfFrame, "end2"));
  a->Run(NoteEach(*a, NextFixedStep, "stepped"));
  a->Run(NoteAfter(a, Seconds(0), "routine"));
  Destroy(a);
  // Long enough for two fixed steps, and the routine waiting on fixed steps resumes after each.
  // The destruction asked for beforehand still comes last in the frame.
  World::Step(0.04f);
  EXPECT_EQ(
      Journal(),
      "A.network A.input A.fixed A.stepped A.fixed A.stepped A.update A.routine A.late A.draw A.end1 A.end2 "
      "A.disable A.destroy");
}

TEST_F(Timing, AWaitBegunInAnUpdateLastsIntoTheNextFrame) {
  Started<Ticker>("A");
  Probe::reactions["A.update"] = [](Probe& self) { self.Run(NoteAfter(self, NextFrame(), "resumed")); };
  World::Step(0.001f);
  EXPECT_EQ(Journal(), "A.update A.late");
  World::Step(0.001f);
  EXPECT_EQ(Journal(), "A.update A.resumed A.late");
}

TEST_F(Timing, DeactivationStopsRoutinesButNotTasksOrDelayedCalls) {
  const auto a = Started("A");
  a->Run(NoteAfter(a, Seconds(0.1), "routine"));
  a->RunTask(NoteAfter(a, Seconds(0.1), "task"));
  // The name is no longer pending once its call runs, so this notes "call".
  a->After(0.2f, [a] { a->Note(a->IsCallPending("once") ? "pending" : "call"); }, "once");
  a->After(0.2f, [a] { a->Note("cancelled"); }, "other");
  // Due at 0.3 and 0.6 seconds, so playing 0.7 gives two entries.
  a->Every(0.3f, 0.3f, [a] { a->Note("again"); });
  a->CancelCalls("other");
  a->Self().SetActive(false);
  EXPECT_FALSE(a->Run(NoteAfter(a, NextFrame(), "refused")));
  Play(0.7f);
  EXPECT_EQ(Journal(), "A.disable A.task A.call A.again A.again");

  DestroyNow(a->Self());
  Play(1);
  EXPECT_EQ(Journal(), "A.destroy");
}

TEST_F(Timing, GameTimeIsScaledAndCappedAndRealTimeIsNot) {
  const auto a = Started("A");
  a->Run(NoteAfter(a, Seconds(1), "game"));
  a->Run(NoteAfter(a, RealSeconds(1), "real"));
  Time::SetScale(0);
  Play(1.1f);
  EXPECT_EQ(Journal(), "A.real");
  Time::SetScale(2);
  Time::SetMaxDelta(0.3f);
  // Ten seconds are capped to 0.3 and then doubled by the scale to 0.6, so the one-second wait
  // ends on the second such step, at 1.2.
  World::Step(10);
  EXPECT_EQ(Journal(), "");
  World::Step(10);
  EXPECT_EQ(Journal(), "A.game");
}

TEST_F(Timing, RoutinesAwaitEachOtherPredicatesAndPromises) {
  const auto a = Started("A");
  bool open = false;
  const Promise<int> promise;
  const Running first = a->Run(NoteAfter(a, NoteAfter(a, Until([&] { return open; }), "inner"), "outer"));
  a->Run(NoteAfter(a, first, "joined"));
  a->Run(NoteAfter(a, promise, "settled"));
  Step(3);
  EXPECT_EQ(Journal(), "");
  open = true;
  promise.Resolve(1);
  Step();
  EXPECT_EQ(Journal(), "A.inner A.outer A.joined A.settled");

  ExpectFaults(1);
  // The inner routine faults on its null probe, which also ends the outer one, so a single fault
  // is counted and "skipped" is not noted.
  a->Run(NoteAfter(a, NoteAfter(nullptr, NextFrame(), "throws"), "skipped"));
  Step(2);
  EXPECT_EQ(Journal(), "");
}

TEST_F(Timing, AnObjectMayBeDestroyedInsideItsOwnRoutineEventAndContinuation) {
  struct Holder : Probe {
    Event<int> event;
    Promise<> promise;
  };
  const std::function<void(Holder&)> ways[] = {
      [](Holder& self) { self.Run(NoteEach(self, NextFrame, "act")); },
      [](Holder& self) { self.Every(0, 0, [&self] { self.Note("act"); }); },
      [](Holder& self) {
        // Two listeners, because the second must not run once the first has destroyed their owner
        // and the event with it.
        for (int i = 0; i < 2; ++i) self.event.Add(self, [&self] { self.Note("act"); });
        self.event(1);
      },
      [](Holder& self) {
        for (int i = 0; i < 2; ++i) self.promise.Then(self, [&self] { self.Note("act"); });
        self.promise.Resolve();
      }};
  Probe::reactions["A.act"] = [](Probe& self) { DestroyNow(self.Self()); };
  for (const auto& way : ways) {
    way(*Started<Holder>("A"));
    Step(3);
    EXPECT_EQ(Journal(), "A.act A.disable A.destroy");
  }
}

TEST_F(Timing, ATweenArrivesExactly) {
  const auto a = Started("A");
  const Running move = a->Run(MoveTo(a->Self(), {0, 8, 0}, 1, {Ease::Linear}));
  Play(0.5f);
  EXPECT_NEAR(a->Self().LocalPosition().y, 4, 0.01);
  Play(0.6f);
  EXPECT_EQ(a->Self().LocalPosition().y, 8);
  EXPECT_FALSE(move);
}

TEST_F(Timing, AnEventCallsASnapshotAndMayReenter) {
  const Entity owner;
  Event<int> event;
  std::string heard;
  ListenerId second{};
  event.Add(owner, [&](int depth) {
    heard += fmt::format("a{} ", depth);
    if (depth > 0) return;
    // The outer call still reaches b from its snapshot, while the nested event(1) sees the changed
    // list, which is a and the new listener.
    event.Remove(second);
    event.Add(owner, [&] { heard += "new "; });
    event(1);
    throw std::runtime_error("a listener's fault");
  });
  second = event.Add(owner, [&](int depth) { heard += fmt::format("b{} ", depth); });
  ExpectFaults(1);
  event(0);
  EXPECT_EQ(heard, "a0 a1 new b0 ");
}

TEST_F(Timing, APromiseSettlesOnceAndAThrowReachesCatch) {
  std::string heard;
  const Promise<int> first;
  const Promise<std::string> second;
  first.Then([](int value) { return value + 1; })
      .Then([&](int value) {
        heard += std::to_string(value);
        // Returning a promise makes the chain wait for it, so the next step runs only when second
        // resolves.
        return second;
      })
      .Then([](const std::string& text) { throw std::runtime_error(text); })
      .Then([&] { heard += " skipped"; })
      .Catch([&](const std::exception& error) { heard += error.what(); });
  first.Resolve(1);
  first.Resolve(5);
  second.Resolve(" thrown");
  first.Then([&](int value) { heard += fmt::format(" late{}", value); });
  EXPECT_EQ(heard, "2 thrown late1");

  ExpectFaults(1);
  first.Then([] { throw std::runtime_error("nothing catches this"); });
  Promise<>::Rejected(std::runtime_error("a rejection is no fault"));
}

}  // namespace
}  // namespace Korvan
