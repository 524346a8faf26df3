#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"

namespace Korvan {

class Image;
class RawImage;
class Slider;
class PixelSprite;

struct HsvColor {
  double H = 0;  // degrees, 0 <= H < 360
  double S = 0, V = 0;

  float normalizedH() const { return static_cast<float>(H / 360); }
  float normalizedS() const { return static_cast<float>(S); }
  float normalizedV() const { return static_cast<float>(V); }
};

namespace ColorPickUtil {

// Each part is taken as a whole number of 255ths first, so 0.5 reads as 127.
HsvColor ConvertRgbToHsv(Color color);
Color ConvertHsvToRgb(double h, double s, double v, float alpha);

}  // namespace ColorPickUtil

// The clan picker uses the first three.
enum class ColorTypes {
  Hue,
  Saturation,
  Value,
  Candy,
  Window,
  CHue,
  CSaturation,
  CValue,
  JHue,
  JSaturation,
  JValue,
  LHue,
  LSaturation,
  LValue,
  NHue,
  NSaturation,
  NValue,
  THue,
  TSaturation,
  TValue,
};
KORVAN_ENUM(ColorTypes, Hue, Saturation, Value, Candy, Window, CHue, CSaturation, CValue, JHue, JSaturation,
            JValue, LHue, LSaturation, LValue, NHue, NSaturation, NValue, THue, TSaturation, TValue)

class ClanColorPickMain;

// Holds the picked colour, in RGB and in normalized HSV, and tells its sliders, strips and preview.
class ClanColorPickController : public Component {
 public:
  static void Describe(Type<ClanColorPickController>& type);

  Color CurrentColor() const { return {red, green, blue, alpha}; }
  void SetCurrentColor(Color color);
  // The same, and tells the sliders even when the colour is the one it holds.
  void Show(Color color);
  float H() const { return hue; }
  float S() const { return saturation; }
  float V() const { return brightness; }
  void SetH(float value) { SetChannel(hue, value); }
  void SetS(float value) { SetChannel(saturation, value); }
  void SetV(float value) { SetChannel(brightness, value); }
  void AssignColor(ColorTypes type, float value);

  void OnEnable() override;

  Event<Color> onUIChanged;
  // Hue, saturation, value and candy, normalized; -1 is unset.
  Event<float, float, float, float> onHSVChanged;
  static inline Event<> onPickerEnabled;

 private:
  void SetChannel(float& channel, float value);
  void SendChangedEvent();

  Ref<ClanColorPickMain> mainPick;
  Color finalColor{0, 0, 0, 0};
  float hue = -1, saturation = -1, brightness = -1, candy = -1;
  float red = 0, green = 0, blue = 0, alpha = 0;
};

// Moves its slider with the picker's colour, and tells the picker when the player moves it.
class ClanColorPickSlider : public Component {
 public:
  static void Describe(Type<ClanColorPickSlider>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnHsvChanged(float hue, float saturation, float value, float candy);
  void OnValueChanged(float value);
  void Unhook();

  Ref<Slider> slider;
  ColorTypes type = ColorTypes::Hue;
  Ref<ClanColorPickController> hsvpicker;
  // Off only while the picker itself moves the slider, so that its move is not fed back.
  bool listen = true;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
KORVAN_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// The gradient behind a slider: every hue, or the current colour from grey or black to full.
class ClanColorPickUIImage : public Component {
 public:
  static void Describe(Type<ClanColorPickUIImage>& type);

  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Throws std::logic_error for a channel without a strip.
  static Pixels Strip(ColorTypes type, SliderDirection direction, float hue, float saturation, float value);

 private:
  void OnHsvChanged(float hue, float saturation, float value, float candy);
  void Draw();

  Ref<ClanColorPickController> picker;
  Ref<RawImage> sliderImage;
  SliderDirection sliderDirection = SliderDirection::LeftToRight;
  ColorTypes type = ColorTypes::Hue;
};

// The picker's preview: tinted live, and the colour the emblem editor saves.
class ClanColorPickMain : public Component {
 public:
  static void Describe(Type<ClanColorPickMain>& type);

  // The last picked colour, alpha always 1.
  static inline Color tempColor{0, 0, 0, 1};

  // Shows a colour without the picker, as the one that a save keeps while the player picks nothing.
  void Preview(Color color);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPickerEnabled();
  Routine Waiter();
  void OnColor(Color color);

  Ref<ClanColorPickController> picker;
  Ref<Image> image;
};

}  // namespace Korvan
