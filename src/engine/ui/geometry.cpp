/*
 * Turns the UI's measures into values and back into JSON, and does the arithmetic of placements.
 * The codecs pick a Parse or Print overload by type, and input that fits no accepted form is
 * reported through the Json it came from.
 */
#include "engine/ui/geometry.h"

#include <fmt/core.h>

namespace Korvan {
namespace {

const OrderedMap<std::string_view, Vec2> kAnchors{
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};

// Fixed and Share have no word here: a percent sign marks a share, and anything else must be a
// number.
const OrderedMap<std::string_view, Extent::Kind> kExtentWords{
    {"auto", Extent::Kind::Auto}, {"fill", Extent::Kind::Fill}, {"fit", Extent::Kind::Fit}};

float Number(const Json& json) { return static_cast<float>(json.AsDouble()); }

void Parse(Anchor& anchor, const Json& json) {
  const Vec2* point = kAnchors.Find(json.AsString());
  if (!point)
    json.Fail(fmt::format("unknown anchor \"{}\"; write center, top, bottom-left...", json.AsString()));
  anchor.point = *point;
}

void Parse(Edges& edges, const Json& json) {
  const Json::List sides = json.IsList() ? json.AsList() : Json::List{json};
  // Lets through 1, 2 or 4 numbers, and the index below wraps around. From [8, 4] come left 8, top
  // 4, right 8 and bottom 4.
  if (sides.empty() || 4 % sides.size() != 0)
    json.Fail("write one number, [x, y] or [left, top, right, bottom]");
  const auto side = [&](std::size_t index) { return Number(sides[index % sides.size()]); };
  edges = {{side(0), side(3)}, {side(2), side(1)}};
}

void Parse(Extent& extent, const Json& json) {
  const std::string text = json.AsString();
  if (const Extent::Kind* kind = kExtentWords.Find(text)) {
    extent = {*kind};
  } else if (text.ends_with('%')) {
    // The shortened text is a new Json, so it takes over the source of the original. 50% becomes
    // 0.5.
    Json percent = text.substr(0, text.size() - 1);
    percent.source = json.source;
    extent = {Extent::Kind::Share, Number(percent) / 100};
  } else {
    extent = {Extent::Kind::Fixed, Number(json)};
  }
}

void Parse(Extents& extents, const Json& json) {
  if (json.IsList() && json.AsList().size() != 2) json.Fail("write one size or [width, height]");
  for (const int axis : {0, 1}) Parse(extents.axes[axis], json.IsList() ? json.AsList()[axis] : json);
}

// Compares exactly, so a point that isn't one of the nine named ones gives an empty Json.
Json Print(const Anchor& anchor) {
  for (const auto& [name, point] : kAnchors) {
    if (point == anchor.point) return name;
  }
  return {};
}

Json Print(const Edges& edges) { return Json::List{edges.low.x, edges.high.y, edges.high.x, edges.low.y}; }

Json Print(const Extent& extent) {
  for (const auto& [word, kind] : kExtentWords) {
    if (kind == extent.kind) return word;
  }
  return extent.kind == Extent::Kind::Share ? Json(fmt::format("{}%", extent.value * 100))
                                            : Json(extent.value);
}

Json Print(const Extents& extents) { return Json::List{Print(extents.axes[0]), Print(extents.axes[1])}; }

}  // namespace

// Half the size goes through the absolute axes, so turned and mirrored boxes work too. A 4 by 2
// box turned by 90 degrees gets a reach of (1, 2), so it becomes 2 by 4.
Box2 Affine::operator()(const Box2& box) const {
  const Vec2 center = (*this)(box.Center());
  const Vec2 reach = (glm::abs(x) * box.Size().x + glm::abs(y) * box.Size().y) * 0.5f;
  return {center - reach, center + reach};
}

// The result applies `inner` first and this placement after it, so a parent stands on the left.
Affine Affine::operator*(const Affine& inner) const {
  return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
}

Vec2 Affine::Undo(Vec2 point) const {
  const float determinant = Determinant();
  if (determinant == 0) return Vec2(1e9f);
  const Vec2 offset = point - origin;
  // The inverse of the two axes. With axes doubled and the origin at (10, 0), the point (14, 6)
  // has the offset (4, 6) and gives (8, 12) / 4 = (2, 3).
  return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
}

template <UiMeasure T>
void Codec<T>::Read(T& value, const Json& json, Reader&) {
  Parse(value, json);
}

template <UiMeasure T>
Json Codec<T>::Write(const T& value) {
  return Print(value);
}

// The codec's bodies are visible only here, so each measure must be instantiated here to link
// elsewhere.
template struct Codec<Anchor>;
template struct Codec<Edges>;
template struct Codec<Extent>;
template struct Codec<Extents>;

}  // namespace Korvan
