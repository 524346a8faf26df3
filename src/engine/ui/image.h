#pragma once

#include <optional>

#include "engine/ui/element.h"

namespace Korvan {

class Sprite;
class Texture;

// Where a partly filled image starts. Radial runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
KORVAN_ENUM(FillFrom, Left, Right, Bottom, Top, Radial)

// A sprite, tinted and nine-sliced if it has a border; without one, a rounded rectangle.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  const Shared<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(const Shared<Sprite>& value) { Change(sprite, value); }
  // Gives the rectangle the sprite's size.
  void SetNativeSize();
  float Fill() const { return fill; }
  void SetFill(float value) { Change(fill, Clamp01(value)); }
  void SetBorderColor(Color value) { Change(borderColor, value); }

 private:
  Need Measure(int axis, float width) override;
  bool IsOpaque() const override;
  void Paint(Ui::Painter& painter, const Box2& box) override;
  void PaintShape(Ui::Painter& painter, const Box2& box) const;
  void PaintSprite(Ui::Painter& painter, Box2 box) const;

  Shared<Sprite> sprite;
  bool keepAspect = true;
  // Keeps the aspect by spilling over the rectangle, not by leaving some of it bare.
  bool cover = false;
  // Draws nothing for as long as it has no sprite.
  bool needsSprite = false;
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  // Never more than makes a pill or a circle.
  float radius = 0;
  float border = 0;
  Color borderColor;
  // The colour at the bottom, or with `sideways` at the right.
  std::optional<Color> gradient;
  bool sideways = false;
  // How far the shadow is blurred.
  float shadow = 0;
  Color shadowColor{0, 0, 0, 0.45f};
};

// A texture stretched over the rectangle: a camera's picture, a video, a download.
class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  const Shared<Texture>& GetTexture() const { return texture; }
  void SetTexture(const Shared<Texture>& value) { Change(texture, value); }

 private:
  void Paint(Ui::Painter& painter, const Box2& box) override;

  Shared<Texture> texture;
};

}  // namespace Korvan
