#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Korvan {

class InputField;

// Watches, at every fixed step, whether its chat input has the keyboard, and stops watching once it has.
class KVRealtimeInputfieldFocus : public Component {
 public:
  static void Describe(Type<KVRealtimeInputfieldFocus>& type);

  void FocusLost();
  Routine IsTyping();
  // Whether the last watch saw the field take the keyboard.
  bool SawTyping() const { return sawTyping; }
  bool IsWatching() const { return bool(wit); }

  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Stop();

  Ref<InputField> field;
  Running wit;
  bool sawTyping = false;
};

}  // namespace Korvan
