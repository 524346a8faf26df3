/*
 * Turns one node's shapes, glyphs and pictures into clipped, coloured polygons on a draw list.
 * Enter comes first: it sets the node, density, snapping and cuts that the draw calls share, and
 * when it returns false there is nothing to draw. Shapes and pictures are split into nine slices,
 * glyphs are single quads, and all of them end in DrawQuad, which clips and colours them. The node
 * is kept by pointer, so it must stay in place until its drawing is done.
 */
#include "engine/ui/painter.h"

#include <algorithm>

namespace Korvan::Ui {
namespace {

// In square units. A larger even area is worth a draw call of its own, which samples nothing.
constexpr float kLargeArea = 100 * 100;
// How far shadows and spilling text may reach beyond a node's box.
constexpr float kOverhang = 64;

// A quad, with room for the corners that six cuts can add.
struct Polygon {
  struct Point {
    Vec2 local, placed, uv;
  };

  // Keeps the side where the dot product with the normal is at least the distance. An edge that
  // crosses the plane gets a new corner where the depth is 0: from depth 3 to -1 that is t = 3/4.
  // Position and uv are interpolated alike, so a cut doesn't shift the picture. One edge can write
  // two points, which is why the loop wants room for two.
  void Cut(Vec2 Point::* position, HalfPlane plane) {
    const Polygon before = *this;
    count = 0;
    for (std::size_t i = 0; i < before.count && count + 2 <= points.size(); ++i) {
      const Point &a = before.points[i], &b = before.points[(i + 1) % before.count];
      const float depthA = glm::dot(a.*position, plane.normal) - plane.distance;
      const float depthB = glm::dot(b.*position, plane.normal) - plane.distance;
      if (depthA >= 0) points[count++] = a;
      if ((depthA >= 0) == (depthB >= 0)) continue;
      const float t = depthA / (depthA - depthB);
      points[count++] = {Lerp(a.local, b.local, t), Lerp(a.placed, b.placed, t), Lerp(a.uv, b.uv, t)};
    }
  }

  std::array<Point, 12> points;
  std::size_t count = 0;
};

// Colour is scaled by alpha before it is rounded: (1, 0.5, 0) at alpha 0.5 gives 128, 64, 0, 128.
std::array<std::uint8_t, 4> Premultiplied(Color color) {
  const auto byte = [&](float value) {
    return static_cast<std::uint8_t>(Clamp01(value * color.a) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

bool Painter::Enter(const Node& entered) {
  node = &entered;
  const Affine& transform = node->transform;
  // A determinant near zero means the node is squashed to a line. Past this test the scale is
  // above zero, so its logarithm below is finite.
  if (node->alpha <= 0 || std::abs(transform.Determinant()) < 1e-6f) return false;
  if (transform(node->box.Grown(kOverhang)).Intersection(node->clip).IsEmpty()) return false;

  // Scales go in steps, so that a node that grows or shrinks doesn't flood the atlas.
  const float scale =
      std::max(glm::length(transform.x), glm::length(transform.y)) / (surface.isScreen ? surface.density : 1);
  // Four steps to each doubling: a scale of 1.3 becomes 2^(2/4), about 1.41, and 1.05 becomes 1.
  density = surface.density * std::exp2(std::round(std::log2(scale) * 4) / 4);
  const auto matches = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
  // Pixels can be matched only while the node stands upright at exactly this density; turned,
  // mirrored or between two steps, it is drawn where it falls.
  snaps = surface.isScreen && matches(transform.x, {density, 0}) && matches(transform.y, {0, density});
  Cut();
  return true;
}

void Painter::DrawShape(Box2 box, Outline outline, const Gradient& gradient, bool hollow) {
  // A disabled control is see-through: its shadow would show in it as a frame.
  if (outline.blur > 0 && node->look == Control::Look::Disabled) return;
  box = {Snapped(box.min), Snapped(box.max)};
  if (box.IsEmpty() || (gradient.from.a <= 0 && gradient.to.a <= 0)) return;
  const Fill fill{{Styled(gradient.from), Styled(gradient.to), gradient.sideways}, box};
  if (outline.radius <= 0 && outline.border <= 0 && outline.blur <= 0) {
    // Both corners of the uv are this one point, by which DrawQuad knows a plain fill.
    const Vec2 solid = Atlas::Solid() / float{Atlas::kSize};
    return DrawQuad(box, {solid, solid}, fill);
  }

  // Opposite corners may meet but not overlap: a box of 40 by 20 turns a radius of 30 into 10.
  const float radius = std::min({outline.radius, box.Size().x / 2, box.Size().y / 2});
  // In whole pixels, at least one, and rounded up only from three quarters: a border of 1 is 1
  // pixel at density 1.5 and 2 at 1.75.
  const float border = outline.border > 0 ? std::max(1.f, std::floor(outline.border * density + 0.25f)) : 0;
  const Atlas::Slot& slot = atlas.CornerSlot({radius * density, border, outline.blur * density});
  if (slot.size.x == 0) return;

  // One corner serves all four, mirrored; a small shape uses only as much of it as it has room for.
  const Box2 outer = box.Grown(slot.bearing.x / density);
  // Stops one texel short of the slot's far edge, and at half the shape, where the mirrored
  // corners meet.
  const Vec2 reach = glm::min((slot.size - 1.f) / density, outer.Size() / 2.f);
  const Vec2 uvOuter = slot.corner / float{Atlas::kSize};
  const Vec2 uvInner = (slot.corner + reach * density) / float{Atlas::kSize};
  DrawSlices(
      {{outer.min, outer.min + reach, outer.max - reach, outer.max}, {uvOuter, uvInner, uvInner, uvOuter}},
      fill, hollow || border > 0);
}

void Painter::DrawGlyph(Face& face, std::uint32_t glyph, Vec2 pen, float size, float outline, Color color) {
  if (color.a <= 0) return;
  float shift = 0;
  if (snaps) {
    // The baseline lies on a pixel, and the glyph is drawn for the quarter pixel at which it starts.
    const Vec2 placed = node->transform(pen);
    // A start at 10.3 becomes 10.25: the pen moves to pixel 10 and the glyph is asked for with a
    // shift of 0.25. At 10.9 it becomes 11 with no shift. So a glyph has at most four shifts for a
    // given size and outline.
    const float x = std::round(placed.x * 4) / 4;
    shift = x - std::floor(x);
    pen += (Vec2(std::floor(x), std::round(placed.y)) - placed) / density;
  }
  const Atlas::Slot& slot = atlas.GlyphSlot(face, glyph, size * density, shift, outline * density);
  if (slot.size.x == 0) return;

  const Vec2 bottomLeft = pen + Vec2(slot.bearing.x, slot.bearing.y - slot.size.y) / density;
  const Box2 box{bottomLeft, bottomLeft + slot.size / density};
  // Slot rows count downwards while y points up, so the box's bottom takes the slot's larger v.
  const Box2 uv{(slot.corner + Vec2(0, slot.size.y)) / float{Atlas::kSize},
                (slot.corner + Vec2(slot.size.x, 0)) / float{Atlas::kSize}};
  color = Styled(color);
  DrawQuad(box, uv, {{color, color}, box});
}

void Painter::DrawPicture(Box2 box, const Shared<Texture>& texture, Vec4 border, Color color) {
  box = {Snapped(box.min), Snapped(box.max)};
  if (box.IsEmpty() || color.a <= 0) return;
  // A picture that pops up from nothing is drawn once, for its full size.
  texture->ExpectPixels(box.Size() * std::max(density, surface.density));
  const Vec2 low(border.x, border.w), high(border.z, border.y);
  const Vec2 room = box.Size() / glm::max(low + high, 1e-3f);
  // Borders too big for the box shrink together: 20 on the left and 20 on the right in a width of
  // 30 give 0.75, so 15 each.
  const float shrink = std::min({1.f, room.x, room.y});
  const Vec2 size = glm::max(texture->Size(), 1.f);
  const auto flipped = [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); };
  color = Styled(color);
  DrawSlices({{box.min, box.min + low * shrink, box.max - high * shrink, box.max},
              {Vec2(0, 1), flipped(low / size), flipped(1.f - high / size), Vec2(1, 0)}},
             {{color, color}, box, {Ink::Kind::Picture, texture}}, false);
}

Vec2 Painter::Snapped(Vec2 point) const {
  if (!snaps) return point;
  const Vec2 placed = node->transform(point);
  // Half pixels go up even when a rounding error leaves them just short: 10.4995 becomes 11, so
  // edges that should meet don't part.
  return point + (glm::floor(placed + 0.501f) - placed) / density;
}

Color Painter::Styled(Color color) const {
  color.a *= node->alpha;
  const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
  switch (node->look) {
    case Control::Look::Normal: break;
    case Control::Look::Hovered: return Lerp(color, {1, 1, 1, color.a}, 0.1f);
    case Control::Look::Pressed: return color * Color{0.8f, 0.8f, 0.8f};
    case Control::Look::Disabled:
      // The grey target carries the colour's own alpha, so the blend leaves alpha alone and only
      // WithAlpha halves it. Pure red goes to about (0.48, 0.23, 0.23).
      return Lerp(color, {grey, grey, grey, color.a}, 0.75f).WithAlpha(color.a * 0.5f);
  }
  return color;
}

void Painter::DrawSlices(const Slices& slices, const Fill& fill, bool hollow) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Box2{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      // Without borders the outer slices are empty, and the middle one covers the whole box.
      if (const Box2 box = cell(slices.at); !box.IsEmpty()) DrawQuad(box, cell(slices.uv), fill);
    }
  }
}

void Painter::DrawQuad(const Box2& box, const Box2& uv, const Fill& fill) {
  const Box2 bounds = node->transform(box), &clip = node->clip;
  if (bounds.Intersection(clip).IsEmpty()) return;

  Polygon polygon;
  for (const glm::bvec2& corner : {glm::bvec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
    const Vec2 local = glm::mix(box.min, box.max, corner);
    polygon.points[polygon.count++] = {local, node->transform(local), glm::mix(uv.min, uv.max, corner)};
  }
  // Cuts are given in the node's own space and the clip in placed space, so each tests its own
  // member of the points. A zero normal marks an unused cut.
  for (const HalfPlane& cut : cuts) {
    if (cut.normal != Vec2(0)) polygon.Cut(&Polygon::Point::local, cut);
  }
  if (!clip.Contains(bounds)) {
    // Upper limits are negated on both sides to fit the same test: -x >= -max.x means x <= max.x.
    for (const HalfPlane& edge : {HalfPlane{{1, 0}, clip.min.x},
                                  {{0, 1}, clip.min.y},
                                  {{-1, 0}, -clip.max.x},
                                  {{0, -1}, -clip.max.y}}) {
      polygon.Cut(&Polygon::Point::placed, edge);
    }
  }
  if (polygon.count < 3) return;

  std::array<Vertex, std::tuple_size_v<decltype(polygon.points)>> vertices;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Polygon::Point& point = polygon.points[i];
    const Vec2 along = (point.local - fill.over.min) / fill.over.Size();
    // An upright gradient starts at the top, where along.y is 1.
    const Color color =
        Lerp(fill.gradient.from, fill.gradient.to, fill.gradient.sideways ? along.x : 1 - along.y);
    vertices[i] = {surface.toClip * Vec4(point.placed, 0, 1), point.uv, Premultiplied(color)};
  }
  // The area is that of the uncut box in its own units: 100 by 100 still samples the atlas, 101 by
  // 100 doesn't.
  const bool plain =
      fill.ink.kind == Ink::Kind::Atlas && uv.min == uv.max && box.Size().x * box.Size().y > kLargeArea;
  list.Add(std::span(vertices).first(polygon.count), plain ? Ink{Ink::Kind::Nothing} : fill.ink);
}

}  // namespace Korvan::Ui
