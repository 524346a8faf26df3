#pragma once

#include "engine/core/component.h"

namespace Korvan {

// Shows the text on its object for a moment and lets it fade.
class TextFadeAnim : public Component {
 public:
  static void Describe(Type<TextFadeAnim>& type);

  // Starts from full opacity, also during a fade.
  void OnClick_Fade(bool closeobj);
  // In and out again. Needs a positive `speed`.
  void OpenClose_Fade();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine HoldAndFade(bool closeobj);
  Routine OpenAndClose();
  Routine StepAlpha(float step);

  bool playOnAwake = false;
  float holdActiveTime = 1;
  // The change of opacity in each of 60 fixed steps.
  float speed = -0.02f;
  Running fadeRout;
};

}  // namespace Korvan
