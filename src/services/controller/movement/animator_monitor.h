#pragma once

#include "services/controller/effects.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

// Tells the figure's animator how the character moves and aims, and sounds its footsteps.
class AnimatorMonitor : public Component {
 public:
  static void Describe(Type<AnimatorMonitor>& type);

  void Wake() override { locomotion = Get<Locomotion>(); }
  void Update() override;

 private:
  void Footstep();

  Ref<Locomotion> locomotion;
  Cue footstep;
};

}  // namespace Korvan
