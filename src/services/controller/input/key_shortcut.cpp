/*
 * Turns a key into pointer calls on the handlers of its own object: a click, or a press that lasts
 * as long as the key is held. The key's name is resolved after loading, and an unknown name
 * throws.
 */
#include "services/controller/input/key_shortcut.h"

#include "engine/input/input.h"
#include "services/controller/input/virtual_controls.h"

namespace Korvan {

void KeyShortcut::Describe(Type<KeyShortcut>& type) {
  type.Field("key", &KeyShortcut::key).Field("holds", &KeyShortcut::holds);
}

void KeyShortcut::AfterLoad() {
  const std::optional<Key> named = KeyFromName(key);
  if (!named) throw DataError("there is no key named \"" + key + '"');
  code = *named;
}

void KeyShortcut::Update() {
  // The release comes before the checks for typing and cover, so a button that gets covered while
  // the key is down still comes up.
  if (down && !Input::Held(code)) OnDisable();
  if (!Input::Pressed(code) || Input::TextEntry() || !IsReachable(Self())) return;
  down = holds;
  Tell(holds ? &PointerHandler::OnPointerDown : &PointerHandler::OnClick);
}

void KeyShortcut::OnDisable() {
  if (std::exchange(down, false)) Tell(&PointerHandler::OnPointerUp);
}

void KeyShortcut::Tell(void (PointerHandler::*call)(const PointerEvent&)) {
  for (const Ref<PointerHandler>& handler : Self().GetAll<PointerHandler>()) {
    if (handler) (*handler.*call)({});
  }
}

}  // namespace Korvan
