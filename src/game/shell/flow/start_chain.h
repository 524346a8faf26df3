#pragma once

#include <vector>

#include "game/shell/events/game_event.h"
#include "game/shell/singleton.h"

namespace Korvan {

// Brings the menu up behind a cover: it switches the heavy objects on, one a frame, and raises each start-up
// step once, whoever asks first. The scene wires what the steps do.
class StartChain : public SingletonBehaviour<StartChain> {
 public:
  static void Describe(Type<StartChain>& type);

  void Raise(Shared<GameEvent> step);
  // Does nothing outside the menu.
  static void RaiseFirstStep();
  // Takes the cover away forty frames from now.
  void DestroyCanvas() { Run(RemoveCover()); }

  void Start() override { Run(OpenObjects()); }

  Shared<GameEvent> firstStep, secondStep, thirdStep;

 private:
  Routine OpenObjects();
  Routine RemoveCover();

  std::vector<Shared<GameEvent>> initiateds;
  std::vector<Ref<Object>> openAtAwakeGameObjects;
  Ref<Object> fakeLoadingCanvas;
};

// Raises a step of the chain five frames after it starts.
class StartChainTrigger : public Component {
 public:
  static void Describe(Type<StartChainTrigger>& type);

  void Start() override { Run(RaiseSoon()); }

 private:
  Routine RaiseSoon();

  Shared<GameEvent> gameEvent;
};

}  // namespace Korvan
