/*
 * Paints images, whole or partly filled, and plain textures. Paint settles which part shows and
 * then calls PaintSprite or PaintShape, so both kinds share the same fill logic. Cuts are state of
 * the painter, which outlives the call, so a partial fill ends by resetting them.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace Korvan {
namespace {

// The part of a box that a fill from one side covers.
Box2 FilledPart(Box2 box, FillFrom from, float fill) {
  // A fill of 0.25 from the left of a 200 wide box has 150 empty, which comes off the right side
  // and leaves 50.
  const Vec2 empty = box.Size() * (1 - fill);
  if (from == FillFrom::Left) box.max.x -= empty.x;
  if (from == FillFrom::Right) box.min.x += empty.x;
  if (from == FillFrom::Bottom) box.max.y -= empty.y;
  if (from == FillFrom::Top) box.min.y += empty.y;
  return box;
}

// What lies clockwise of a clock's hand, for half a turn.
Ui::HalfPlane ClockwiseOf(Vec2 center, float turns) {
  // At 0 turns the hand points up and the normal is (1, 0), which keeps the right half. At 0.25 it
  // points right and the normal (0, -1) keeps the lower half.
  const Vec2 normal(std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi));
  return {normal, glm::dot(normal, center)};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>().Field("sprite", &Image::sprite).Operation("SetSprite", &Image::SetSprite);
  type.Field("keepAspect", &Image::keepAspect).Field("needsSprite", &Image::needsSprite);
  type.Field("cover", &Image::cover);
  type.Field("fill", &Image::fill).Operation("SetFill", &Image::SetFill).Field("fillFrom", &Image::fillFrom);
  type.Field("radius", &Image::radius).Field("border", &Image::border);
  type.Field("borderColor", &Image::borderColor).Operation("SetBorderColor", &Image::SetBorderColor);
  type.Field("gradient", &Image::gradient).Field("sideways", &Image::sideways);
  type.Field("shadow", &Image::shadow).Field("shadowColor", &Image::shadowColor);
}

void Image::SetNativeSize() {
  if (sprite) Rect::Of(Self())->SetSize(sprite->Size());
}

Need Image::Measure(int axis, float width) {
  // A nine-sliced sprite stretches to any size, so it asks for no room.
  if (!sprite || sprite->border != Vec4(0)) return {};
  const Vec2 size = glm::max(sprite->Size(), 1.f);
  // The least is 0, so a layout may shrink the picture. With its aspect kept, a 64 by 32 sprite in
  // a width of 100 asks for a height of 50.
  return {0, axis == 0 ? size.x : keepAspect ? width * size.y / size.x : size.y};
}

// True only if every pixel of the rectangle is surely covered. A sprite may have clear pixels and
// rounded corners leave gaps, so neither counts.
bool Image::IsOpaque() const {
  return !sprite && !needsSprite && radius <= 0 && fill >= 1 && color.a >= 1 &&
         gradient.value_or(color).a >= 1;
}

void Image::Paint(Ui::Painter& painter, const Box2& box) {
  if (fill <= 0 || (needsSprite && !sprite)) return;
  const auto paint = [&](const Box2& area) {
    sprite ? PaintSprite(painter, area) : PaintShape(painter, area);
  };
  if (fill >= 1) return paint(box);

  if (fillFrom == FillFrom::Radial) {
    // Only up to half a turn is convex.
    for (const float start : {0.f, 0.5f}) {
      if (fill <= start) break;
      // Two half planes bound each slice: past its start, and not yet past its end, which is the
      // same as past the end plus half a turn. A fill of 0.75 paints the right half first, then
      // the slice from 0.5 to 0.75 at the lower left.
      painter.Cut(ClockwiseOf(box.Center(), start),
                  ClockwiseOf(box.Center(), std::min(fill, start + 0.5f) + 0.5f));
      paint(box);
    }
  } else if (const Box2 part = FilledPart(box, fillFrom, fill); sprite) {
    // A sprite is painted at its full size between two cuts, so filling reveals the picture and
    // doesn't squeeze it.
    const Vec2 normal = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? Vec2(1, 0) : Vec2(0, 1);
    painter.Cut({normal, glm::dot(normal, part.min)}, {-normal, -glm::dot(normal, part.max)});
    paint(box);
  } else {
    // A shape shrinks, so that a bar keeps its round end.
    paint(part);
  }
  painter.Cut();
}

void Image::PaintShape(Ui::Painter& painter, const Box2& box) const {
  if (shadow > 0) {
    // Since y points up, subtracting moves the shadow down, by a third of its blur.
    const Vec2 drop(0, shadow / 3);
    // The shadow fades along with the shape.
    const Color shade = shadowColor.WithAlpha(shadowColor.a * color.a);
    painter.DrawShape({box.min - drop, box.max - drop}, {.radius = radius, .blur = shadow}, {shade, shade},
                      color.a >= 1);
  }
  painter.DrawShape(box, {radius}, {color, gradient.value_or(color), sideways});
  // Drawn after the shape, so that the border lies on top of its edge.
  if (border > 0) painter.DrawShape(box, {radius, border}, {borderColor, borderColor});
}

void Image::PaintSprite(Ui::Painter& painter, Box2 box) const {
  if (keepAspect && sprite->border == Vec4(0)) {
    const Vec2 size = glm::max(sprite->Size(), 1.f), scale = box.Size() / size;
    // A 100 by 50 sprite in a 200 by 200 box has the scales 2 and 4. The smaller one fits it in at
    // 200 by 100, and `cover` takes the larger for 400 by 200. The reach is half of that, on each
    // side of the center.
    const Vec2 reach = size * (cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y)) / 2.f;
    box = {box.Center() - reach, box.Center() + reach};
  }
  painter.DrawPicture(box, sprite, sprite->border, color);
}

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>().Field("texture", &RawImage::texture).Operation("SetTexture", &RawImage::SetTexture);
}

void RawImage::Paint(Ui::Painter& painter, const Box2& box) {
  if (texture) painter.DrawPicture(box, texture, Vec4(0), color);
}

}  // namespace Korvan
