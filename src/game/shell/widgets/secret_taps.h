#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer.h"

namespace Korvan {

// The developers' hidden opener: so many taps on its object, each within a short while of the one before,
// open the developer panel where the developer tools are installed. A player tapping once or twice by chance
// finds nothing.
class SecretTaps : public Component, public PointerHandler {
 public:
  static void Describe(Type<SecretTaps>& type);

  void OnClick(const PointerEvent& event) override;

 private:
  int taps = 5;
  // Real seconds allowed between two taps.
  float gap = 3;

  int counted = 0;
  double lastTap = -1e9;
};

}  // namespace Korvan
