/*
 * Runs a routine that waits, one fixed step at a time, until the input field has focus, then
 * records that in sawTyping. Enabling the component starts a watch and disabling it stops the
 * current one.
 */
#include "game/social/chat/input_focus.h"

#include "engine/ui/input_field.h"

namespace Korvan {

void KVRealtimeInputfieldFocus::Describe(Type<KVRealtimeInputfieldFocus>& type) {
  type.Operation("FocusLost", &KVRealtimeInputfieldFocus::FocusLost);
}

void KVRealtimeInputfieldFocus::Wake() { field = Get<InputField>(); }

// A watch that still runs is left to run beside the new one.
void KVRealtimeInputfieldFocus::FocusLost() { wit = Run(IsTyping()); }

Routine KVRealtimeInputfieldFocus::IsTyping() {
  sawTyping = false;
  while (!field || !field->IsFocused()) co_await NextFixedStep();
  sawTyping = true;
}

void KVRealtimeInputfieldFocus::OnEnable() {
  Stop();
  wit = Run(IsTyping());
}

void KVRealtimeInputfieldFocus::OnDisable() { Stop(); }

void KVRealtimeInputfieldFocus::Stop() {
  if (wit) wit.Stop();
  // An empty handle makes IsWatching report false.
  wit = {};
}

}  // namespace Korvan
