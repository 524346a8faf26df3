/*
 * Fades a text by changing its alpha once per fixed step, either out after a hold or in and out
 * again. Both operations set the starting alpha themselves and then run a routine. The routines
 * share StepAlpha, where the sign of the step decides the direction.
 */
#include "game/shell/widgets/text_fade_anim.h"

#include "engine/ui/text.h"

namespace Korvan {

void TextFadeAnim::Describe(Type<TextFadeAnim>& type) {
  type.Field("playOnAwake", &TextFadeAnim::playOnAwake)
      .Field("holdActiveTime", &TextFadeAnim::holdActiveTime)
      .Field("speed", &TextFadeAnim::speed)
      .Operation("OnClick_Fade", &TextFadeAnim::OnClick_Fade)
      .Operation("OpenClose_Fade", &TextFadeAnim::OpenClose_Fade);
}

void TextFadeAnim::OnEnable() {
  if (playOnAwake) OnClick_Fade(false);
}

void TextFadeAnim::OnDisable() {
  StopRoutines();
  if (const auto text = Get<Text>()) text->SetAlpha(0);
}

void TextFadeAnim::OnClick_Fade(bool closeobj) {
  Get<Text>()->SetAlpha(1);
  fadeRout.Stop();
  fadeRout = Run(HoldAndFade(closeobj));
}

void TextFadeAnim::OpenClose_Fade() {
  Get<Text>()->SetAlpha(0);
  Run(OpenAndClose());
}

Routine TextFadeAnim::HoldAndFade(bool closeobj) {
  co_await Seconds(holdActiveTime);
  co_await StepAlpha(speed);
  if (closeobj) Self().SetActive(false);
}

Routine TextFadeAnim::OpenAndClose() {
  for (const float sign : {1.f, -1.f}) {
    co_await StepAlpha(sign * speed);
    if (sign * speed > 0) co_await Seconds(1.5f);
  }
}

Routine TextFadeAnim::StepAlpha(float step) {
  const Ref<Text> text = Get<Text>();
  for (int i = 0; i < 60; ++i) {
    // With the default speed, 60 steps of -0.02 add up to -1.2: from alpha 1 the text is gone at
    // about step 50.
    text->SetAlpha(text->GetColor().a + step);
    co_await NextFixedStep();
  }
}

}  // namespace Korvan
