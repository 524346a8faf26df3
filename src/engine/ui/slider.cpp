/*
 * Keeps a number within its limits and mirrors it in the fill and handle. Pointer, limits and
 * callers all go through SetValueSilently, and SetValue adds the event when the clamped result
 * differs.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace Korvan {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>().Field("value", &Slider::value).Operation("SetValue", &Slider::SetValue);
  type.Field("min", &Slider::min).Operation("SetMin", &Slider::SetMin);
  type.Field("max", &Slider::max).Operation("SetMax", &Slider::SetMax);
  type.Field("wholeNumbers", &Slider::wholeNumbers).Field("readOnly", &Slider::readOnly);
  type.Field("fill", &Slider::fill).Field("handle", &Slider::handle);
  type.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  if (value != before) onValueChanged(float{value});
}

void Slider::SetValueSilently(float wanted) {
  if (std::isnan(wanted)) return;
  // Rounds before clamping, so a fractional limit can still be the result. If the limits cross,
  // `min` wins.
  value = std::max(min, std::min(wholeNumbers ? std::nearbyint(wanted) : wanted, max));
  if (fill) fill->SetFill(NormalizedValue());
  if (handle) handle->SetAnchors({NormalizedValue(), 0.5f}, {NormalizedValue(), 0.5f});
}

void Slider::SetMin(float limit) {
  min = limit;
  // Even an unchanged value needs its fill redrawn: 1 of 1 is full, 1 of 2 is half.
  SetValue(value);
}

void Slider::SetMax(float limit) {
  max = limit;
  SetValue(value);
}

Control::Look Slider::CurrentLook(bool groupsAllow) const {
  const Look look = readOnly ? Look::Normal : Control::CurrentLook(groupsAllow);
  return look == Look::Pressed ? Look::Hovered : look;
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  // The handle's parent is the track, so a press a quarter along 0 to 8 gives 2.
  const Ref<Rect> track = Rect::Of(handle ? handle->Self().Parent() : Ref(Self()));
  const Box2 box = track->LocalBox();
  SetValue(Lerp(min, max, InverseLerp(box.min.x, box.max.x, track->ToLocal(event.position).x)));
}

}  // namespace Korvan
