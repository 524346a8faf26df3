#pragma once

#include <cstdint>

#include "engine/core/routine.h"

namespace Korvan {

// A started routine together with the routines it is awaiting. It owns itself until it ends or is stopped.
class Fiber final : public Entity {
 public:
  static Fiber& Create(Owner owner, Routine routine);
  // Gives one turn to each fiber that was already waiting in the queue.
  static void RunQueue(Wait::Queue queue);
  static void StopAll();

  // Runs to the next wait. The fiber may be gone afterwards.
  void Resume();
  // Safe from inside the routine, which then runs on to its next wait.
  void Stop();
  void Suspend(std::coroutine_handle<> frame, Wait& until, Wait::Queue queue);

 private:
  Fiber(Owner owner, Routine routine);
  bool Due();

  Owner owner;
  Routine routine;
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;
  std::int64_t waitingSince = 0;
  bool executing = false;
};

}  // namespace Korvan
