#pragma once

#include "engine/ui/button.h"

namespace Korvan {

// A page or a modal window. Its close button raises onClose or, if nothing listens, hides it.
class UiWindow : public Component {
 public:
  static void Describe(Type<UiWindow>& type);

  void Dismiss();

  Event<> onClose;

  void OnEnable() override;
  void OnDisable() override;
};

// Turns its object clockwise, also while the game is paused.
class Spinner : public Component {
 public:
  static void Describe(Type<Spinner>& type);

  void Update() override;

 private:
  float turnsPerSecond = 1;
};

}  // namespace Korvan
