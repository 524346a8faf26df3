/*
 * Paces the menu's start-up over frames instead of doing it all in one. Raise passes each event on
 * once, whether a StartChainTrigger, RaiseFirstStep or the scene calls it, and the cover goes only
 * after a pass that frees memory.
 */
#include "game/shell/flow/start_chain.h"

#include <algorithm>

#include "game/shell/memory.h"
#include "game/shell/waits.h"

namespace Korvan {

void StartChain::Describe(Type<StartChain>& type) {
  type.Field("firstStep", &StartChain::firstStep)
      .Field("secondStep", &StartChain::secondStep)
      .Field("thirdStep", &StartChain::thirdStep)
      .Field("openAtAwakeGameObjects", &StartChain::openAtAwakeGameObjects)
      .Field("fakeLoadingCanvas", &StartChain::fakeLoadingCanvas)
      .Operation("Raise", &StartChain::Raise)
      .Operation("DestroyCanvas", &StartChain::DestroyCanvas);
}

void StartChain::Raise(Shared<GameEvent> step) {
  if (!step || std::ranges::count(initiateds, step) > 0) return;
  Log::Info("Start Chain Raise {} (GameEvent)", step->Name());
  // Noted before it is raised, so a listener that asks for the same step again is turned away
  // rather than recursing.
  initiateds.push_back(step);
  step->Raise();
}

void StartChain::RaiseFirstStep() {
  if (const auto chain = Instance()) chain->Raise(chain->firstStep);
}

Routine StartChain::OpenObjects() {
  co_await EndOfFrame();
  for (const Ref<Object>& object : openAtAwakeGameObjects) {
    co_await EndOfFrame();
    if (object) object->SetActive(true);
  }
}

Routine StartChain::RemoveCover() {
  co_await EndsOfFrames(30);
  // Memory is freed with the cover still up for ten more frames, so a stutter there stays behind
  // it.
  ReleaseUnusedResources().Then(CollectGarbage);
  co_await EndsOfFrames(10);
  Destroy(fakeLoadingCanvas);
}

void StartChainTrigger::Describe(Type<StartChainTrigger>& type) {
  type.Field("gameEvent", &StartChainTrigger::gameEvent);
}

Routine StartChainTrigger::RaiseSoon() {
  co_await Frames(5);
  StartChain::Instance()->Raise(gameEvent);
}

}  // namespace Korvan
