#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Korvan {

// A value between two limits, shown by an image's fill and a handle. With `readOnly` it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float Value() const { return value; }
  // Clamps, and notifies if that is a change.
  void SetValue(float wanted);
  void SetValueSilently(float wanted);
  float NormalizedValue() const { return InverseLerp(min, max, value); }
  float Min() const { return min; }
  float Max() const { return max; }
  void SetMin(float limit);
  void SetMax(float limit);

  Event<float> onValueChanged;

  void OnCreate() override { SetValueSilently(value); }

 private:
  Look CurrentLook(bool groupsAllow) const override;
  bool HandlesPointer() const override { return !readOnly; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrag(const PointerEvent&) const override { return IsUsable(); }
  void OnDrag(const PointerEvent& event) override;

  float value = 0, min = 0, max = 1;
  bool wholeNumbers = false;
  bool readOnly = false;
  Ref<Image> fill;
  // Slides along its parent.
  Ref<Rect> handle;
};

}  // namespace Korvan
