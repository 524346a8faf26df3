#pragma once

#include "engine/core/component.h"

namespace Korvan {

class Text;

// The frame-time overlay, and a button that caps the frame rate at 60. The first one shown stays for the run.
class FPSDisplay : public Component {
 public:
  static void Describe(Type<FPSDisplay>& type);
  // The one that has been shown and kept, or empty.
  static Ref<FPSDisplay> Shown() { return shown; }

  // From the frame time, in seconds of real time.
  void Measure(float unscaledDelta);
  void SixtyFps();

  void Wake() override;
  void Update() override;
  void OnDestroy() override;

  float deltaTime = 0;
  float minFPS = 10000;
  float maxFPS = 0;

 private:
  static inline Ref<FPSDisplay> shown;

  Ref<Text> fpsText;
  int fontSize = 1;
};

}  // namespace Korvan
