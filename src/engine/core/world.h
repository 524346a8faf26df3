#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/event.h"

// The frame, and the notices that reach every component.
namespace Korvan::World {

// Where the engine's systems and the services hook into a frame, in order.
enum class Phase {
  Load,  // scenes change here
  Network,
  Input,      // devices are read
  Interact,   // the UI answers them
  Physics,    // in each fixed step, after the components' FixedStep
  Animation,  // after Update and the routines
  Layout,     // after LateUpdate
  Draw,       // before the end-of-frame routines and destruction
};
Event<>& At(Phase phase);

void Step(float realSeconds);

// Runs `call` on the main thread, ahead of the next network phase. Safe from any thread.
void Post(std::function<void()> call);

// Changes whenever an object or component is made, destroyed, re-parented, reordered or switched.
std::uint64_t HierarchyVersion();
int ObjectCount();

void NotifyPause(bool paused);
void NotifyFocus(bool focused);

// Asks the main loop to end after this frame.
void RequestQuit();
bool QuitRequested();
// Sends the quit notices and destroys everything, kept objects too. Then raises the stages in order.
void Quit();
enum class QuitStage { DrainSockets, FlushPreferences, ReleaseResources };
Event<>& At(QuitStage stage);

// Destroys everything, ends all tasks and resets the clocks. What listens to the phases stays.
void Clear();

}  // namespace Korvan::World
