#include "game/shell/events/game_event.h"

#include <algorithm>

namespace Korvan {

void GameEvent::Describe(Type<GameEvent>& type) { type.Operation("Raise", &GameEvent::Raise); }

void GameEvent::Raise() {
  // Responses switch listeners on and off: a new one waits for the next raise, and one that left is skipped.
  const auto present = listeners;
  for (auto listener = present.rbegin(); listener != present.rend(); ++listener) {
    if (*listener && std::ranges::count(listeners, *listener) > 0) (*listener)->OnEventRaised();
  }
}

void GameEvent::RegisterListener(const Ref<GameEventListener>& listener) {
  if (std::ranges::count(listeners, listener) == 0) listeners.push_back(listener);
}

void GameEvent::UnRegisterListener(const Ref<GameEventListener>& listener) {
  std::erase(listeners, listener);
}

void GameEventListener::Describe(Type<GameEventListener>& type) {
  type.Field("Event", &GameEventListener::event).Field("Response", &GameEventListener::response);
}

void GameEventListener::OnEnable() {
  if (event) event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
  if (event) event->UnRegisterListener(this);
}

}  // namespace Korvan
