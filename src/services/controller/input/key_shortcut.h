#pragma once

#include "engine/input/keys.h"
#include "engine/ui/pointer.h"

namespace Korvan {

// On a HUD button: the key presses and releases it, unless it is covered. `KeyShortcut: {key: H}`
class KeyShortcut : public Component {
 public:
  static void Describe(Type<KeyShortcut>& type);

  void AfterLoad() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Tell(void (PointerHandler::*call)(const PointerEvent&));

  std::string key;
  Key code = Key::E;
  // The pointer stays down for as long as the key does. Otherwise the key clicks as it goes down.
  bool holds = false;
  bool down = false;
};

}  // namespace Korvan
