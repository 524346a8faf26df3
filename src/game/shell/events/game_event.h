#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class GameEventListener;

// A named signal between code and scenes that know nothing of each other. Its file holds just
// `asset: GameEvent`; they live in content/resources/Events/.
class GameEvent : public Asset {
 public:
  static void Describe(Type<GameEvent>& type);

  // The listener that was enabled last answers first.
  void Raise();
  void RegisterListener(const Ref<GameEventListener>& listener);
  void UnRegisterListener(const Ref<GameEventListener>& listener);

 private:
  std::vector<Ref<GameEventListener>> listeners;
};

// Answers an event with its wired calls, for as long as it is enabled.
class GameEventListener : public Component {
 public:
  static void Describe(Type<GameEventListener>& type);

  void OnEventRaised() { response(); }

  void OnEnable() override;
  void OnDisable() override;

  Shared<GameEvent> event;
  Event<> response;
};

}  // namespace Korvan
