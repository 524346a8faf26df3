/*
 * Keeps one picked colour in step between sliders, gradient strips and a preview. A slider move
 * goes through AssignColor to SetChannel, which recomputes RGB from HSV and raises both change
 * events; Show goes the other way, from RGB to HSV. The sliders and strips follow onHSVChanged,
 * and the preview follows onUIChanged. Sliders ignore the moves that the picker itself causes,
 * which keeps the circle from running on.
 */
#include "game/social/clans/color_pick.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/ui.h"

namespace Korvan {

namespace ColorPickUtil {

// The hue is found from the largest part and the difference of the other two. For (1, 0.5, 0) the
// parts are 255, 127 and 0, so S and V are 1 and H is 60 * 127 / 255, about 29.9 degrees.
HsvColor ConvertRgbToHsv(Color color) {
  const auto whole = [](float part) { return static_cast<double>(static_cast<int>(part * 255)); };
  const double r = whole(color.r), g = whole(color.g), b = whole(color.b);
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double delta = max - min;
  // Black has a max of 0, and the test avoids dividing by it.
  HsvColor hsv{.H = 0, .S = max == 0 ? 0 : delta / max, .V = max / 255};
  // A grey has no hue; it is given 0, and the divisions by delta below are skipped.
  if (delta == 0) return hsv;
  if (max == r) {
    hsv.H = 60 * std::fmod((g - b) / delta, 6.0);
  } else if (max == g) {
    hsv.H = 60 * ((b - r) / delta + 2);
  } else {
    hsv.H = 60 * ((r - g) / delta + 4);
  }
  // Reds that lean to blue come out negative: (255, 0, 127) gives about -29.9, which becomes
  // 330.1.
  if (hsv.H < 0) hsv.H += 360;
  return hsv;
}

// Takes h in degrees and s and v from 0 to 1. The circle has six sectors of 60 degrees: h 90 is
// sector 1 with fraction 0.5, so at full s and v, q is 0.5 and the result is (0.5, 1, 0).
Color ConvertHsvToRgb(double h, double s, double v, float alpha) {
  if (s == 0) return {static_cast<float>(v), static_cast<float>(v), static_cast<float>(v), alpha};
  // Left at 360, the sector would be 6, which falls to the default case and gives magenta instead
  // of red.
  if (h == 360) h = 0;
  const double scaled = h / 60;
  const int sector = static_cast<int>(scaled);
  const double fraction = scaled - sector;
  const auto p = static_cast<float>(v * (1 - s));
  const auto q = static_cast<float>(v * (1 - s * fraction));
  const auto t = static_cast<float>(v * (1 - s * (1 - fraction)));
  const auto full = static_cast<float>(v);
  switch (sector) {
    case 0: return {full, t, p, alpha};
    case 1: return {q, full, p, alpha};
    case 2: return {p, full, t, alpha};
    case 3: return {p, q, full, alpha};
    case 4: return {t, p, full, alpha};
    default: return {full, p, q, alpha};
  }
}

}  // namespace ColorPickUtil

void ClanColorPickController::Describe(Type<ClanColorPickController>& type) {
  using Self = ClanColorPickController;
  KORVAN_FIELD_LIST(type, mainPick)
}

void ClanColorPickController::SetCurrentColor(Color color) {
  if (color.r == red && color.g == green && color.b == blue && color.a == alpha) return;
  Show(color);
}

// All seven values are set before the events go out, because the strips read H, S and V back from
// the picker when they redraw.
void ClanColorPickController::Show(Color color) {
  red = color.r;
  green = color.g;
  blue = color.b;
  alpha = color.a;
  const HsvColor hsv = ColorPickUtil::ConvertRgbToHsv(color);
  hue = hsv.normalizedH();
  saturation = hsv.normalizedS();
  brightness = hsv.normalizedV();
  SendChangedEvent();
}

// The channel is one of this object's own HSV fields. HSV is not recomputed from the new RGB, so
// the hue survives a saturation or brightness of 0, where RGB alone would have lost it.
void ClanColorPickController::SetChannel(float& channel, float value) {
  if (channel == value) return;
  channel = value;
  const Color color = ColorPickUtil::ConvertHsvToRgb(hue * 360.0, saturation, brightness, alpha);
  red = color.r;
  green = color.g;
  blue = color.b;
  SendChangedEvent();
}

void ClanColorPickController::AssignColor(ColorTypes type, float value) {
  switch (type) {
    case ColorTypes::Hue: SetH(value); break;
    case ColorTypes::Saturation: SetS(value); break;
    case ColorTypes::Value: SetV(value); break;
    default: break;
  }
}

void ClanColorPickController::SendChangedEvent() {
  onUIChanged(CurrentColor());
  onHSVChanged(hue, saturation, brightness, candy);
}

void ClanColorPickController::OnEnable() {
  // Called directly so that the preview listens to onPickerEnabled before it is raised on the next
  // line. Its OnEnable may run twice, as it removes its handler before adding it.
  if (mainPick) mainPick->OnEnable();
  onPickerEnabled();
  hue = ColorPickUtil::ConvertRgbToHsv(finalColor).normalizedH();
  saturation = 1;
  brightness = 1;
}

void ClanColorPickSlider::Describe(Type<ClanColorPickSlider>& type) {
  using Self = ClanColorPickSlider;
  KORVAN_FIELD_LIST(type, type, hsvpicker)
}

void ClanColorPickSlider::OnEnable() {
  slider = Get<Slider>();
  // The handlers are dropped first, so enabling again never leaves two of them.
  Unhook();
  if (hsvpicker) hsvpicker->onHSVChanged.Add(this, &ClanColorPickSlider::OnHsvChanged);
  if (slider) slider->onValueChanged.Add(this, &ClanColorPickSlider::OnValueChanged);
}

void ClanColorPickSlider::OnDisable() {
  Unhook();
  // Set silently, so returning the slider to its start doesn't count as a pick.
  if (slider) slider->SetValueSilently(slider->Min());
}

void ClanColorPickSlider::OnDestroy() { Unhook(); }

void ClanColorPickSlider::Unhook() {
  if (hsvpicker) hsvpicker->onHSVChanged.Remove(Owner(this));
  if (slider) slider->onValueChanged.Remove(Owner(this));
}

void ClanColorPickSlider::OnHsvChanged(float hue, float saturation, float value, float candy) {
  if (!slider) return;
  const auto move = [this](float normalized) {
    // Maps 0 to 1 onto the slider's own range: 0.25 on a slider from 0 to 360 moves it to 90. An
    // unset channel, -1, leaves the slider where it is.
    if (normalized != -1) slider->SetValue(slider->Min() + normalized * (slider->Max() - slider->Min()));
  };
  // Only this push is kept from feeding back: a push that changes nothing must not swallow the next move.
  listen = false;
  switch (type) {
    case ColorTypes::Hue: move(hue); break;
    case ColorTypes::Saturation: move(saturation); break;
    case ColorTypes::Value:
      move(value);
      if (value != -1) Log::Info("Value Slider {}", value);
      break;
    case ColorTypes::Candy:
      if (value != -1) move(candy);
      break;
    default: break;
  }
  listen = true;
}

void ClanColorPickSlider::OnValueChanged(float) {
  // Sends the normalized position, so the picker doesn't depend on the slider's range.
  if (listen && hsvpicker) hsvpicker->AssignColor(type, slider->NormalizedValue());
  listen = true;
}

void ClanColorPickUIImage::Describe(Type<ClanColorPickUIImage>& type) {
  using Self = ClanColorPickUIImage;
  KORVAN_FIELD_LIST(type, picker, sliderDirection, type)
}

void ClanColorPickUIImage::Wake() {
  sliderImage = Get<RawImage>();
  Draw();
}

void ClanColorPickUIImage::OnEnable() {
  if (picker) picker->onHSVChanged.Add(this, &ClanColorPickUIImage::OnHsvChanged);
}

void ClanColorPickUIImage::OnDisable() {
  if (picker) picker->onHSVChanged.Remove(Owner(this));
}

void ClanColorPickUIImage::OnHsvChanged(float, float, float, float) {
  // A hue strip looks the same for every colour and needs no redraw.
  if (type != ColorTypes::Saturation && type != ColorTypes::Value) return;
  Draw();
}

// Makes a strip one pixel thick, with four bytes a pixel: 360 pixels for hue, one per degree, and
// 100 for saturation or value. The hue argument is in degrees, unlike the picker's normalized one.
Pixels ClanColorPickUIImage::Strip(ColorTypes type, SliderDirection direction, float hue, float saturation,
                                   float value) {
  int length = 0;
  switch (type) {
    case ColorTypes::Hue:
    case ColorTypes::CHue: length = 360; break;
    case ColorTypes::Saturation:
    case ColorTypes::Value:
    case ColorTypes::CSaturation:
    case ColorTypes::CValue: length = 100; break;
    default: throw std::logic_error("no strip for this channel");
  }
  const bool horizontal =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  Pixels pixels{.width = horizontal ? length : 1, .height = horizontal ? 1 : length};
  pixels.bytes.resize(static_cast<std::size_t>(length) * 4);
  for (int i = 0; i < length; ++i) {
    // Runs from 0 to just under 1: on a strip of 100 the last step is 0.99.
    const double step = static_cast<double>(i) / length;
    Color color;
    if (type == ColorTypes::Hue || type == ColorTypes::CHue) {
      color = ColorPickUtil::ConvertHsvToRgb(i, 1, 1, 1);
    } else if (type == ColorTypes::Saturation || type == ColorTypes::CSaturation) {
      color = ColorPickUtil::ConvertHsvToRgb(hue, step, value, 1);
    } else {
      color = ColorPickUtil::ConvertHsvToRgb(hue, saturation, step, 1);
    }
    // Pixels run from the top row down, and a bottom-to-top strip starts at the bottom.
    int at = reversed ? length - 1 - i : i;
    // With 100 pixels, bottom-to-top puts step 0 at row 99, the lowest. Top-to-bottom is turned
    // twice, so its step 0 lands on row 0.
    if (!horizontal) at = length - 1 - at;
    // Rounds to the nearest, so 0.5 is written as 128.
    const auto byte = [](float part) { return static_cast<std::uint8_t>(std::lround(Clamp01(part) * 255)); };
    std::uint8_t* pixel = &pixels.bytes[static_cast<std::size_t>(at) * 4];
    pixel[0] = byte(color.r);
    pixel[1] = byte(color.g);
    pixel[2] = byte(color.b);
    pixel[3] = 255;
  }
  return pixels;
}

void ClanColorPickUIImage::Draw() {
  if (!sliderImage) return;
  const float hue = picker ? picker->H() * 360 : 0;
  const float saturation = picker ? picker->S() : 0;
  const float value = picker ? picker->V() : 0;
  sliderImage->SetTexture(Sprite::FromPixels(Strip(type, sliderDirection, hue, saturation, value)));
  Log::Info("ColorPickUIImage");
}

void ClanColorPickMain::Describe(Type<ClanColorPickMain>& type) {
  using Self = ClanColorPickMain;
  KORVAN_FIELD_LIST(type, picker)
}

void ClanColorPickMain::Preview(Color color) {
  // The colour is static, so all previews share it and the last one shown wins.
  tempColor = color.WithAlpha(1);
  // Preview may be called before OnEnable has fetched the image.
  if (!image) image = Get<Image>();
  if (image) image->SetColor(tempColor);
}

void ClanColorPickMain::OnEnable() {
  image = Get<Image>();
  ClanColorPickController::onPickerEnabled.Remove(Owner(this));
  ClanColorPickController::onPickerEnabled.Add(this, &ClanColorPickMain::OnPickerEnabled);
}

void ClanColorPickMain::OnDisable() {
  ClanColorPickController::onPickerEnabled.Remove(Owner(this));
  if (picker) picker->onUIChanged.Remove(Owner(this));
}

void ClanColorPickMain::OnPickerEnabled() {
  try {
    Run(Waiter());
  } catch (const std::exception& error) {
    Log::Error("Waiter error : {}", error.what());
  }
}

// Waits a frame before it listens to the picker. Each enabling of a picker starts this again, so
// the old handler is removed before the new one is added.
Routine ClanColorPickMain::Waiter() {
  co_await NextFrame();
  if (!picker) {
    Log::Error("Picker object is NULL");
    co_return;
  }
  picker->onUIChanged.Remove(Owner(this));
  picker->onUIChanged.Add(this, &ClanColorPickMain::OnColor);
}

void ClanColorPickMain::OnColor(Color color) { Preview(color); }

}  // namespace Korvan
