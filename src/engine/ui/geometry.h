#pragma once

#include "engine/core/describe.h"

// The UI's plane: x right, y up. A screen canvas's world space is the window's pixels.
namespace Korvan {

struct Box2 {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Box2& other) const { return Contains(other.min) && Contains(other.max); }
  Box2 Grown(float by) const { return {min - by, max + by}; }
  Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Box2 Union(const Box2& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Box2&) const = default;
};

// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content writes center, left, top,
// bottom-right and so on.
struct Anchor {
  Vec2 point{0.5f};
};

// Content writes one number, [x, y] or [left, top, right, bottom].
struct Edges {
  // Left and bottom; right and top.
  Vec2 low{0}, high{0};

  Vec2 Total() const { return low + high; }
};

// A width or a height. Content writes a number, a share of the parent such as 50%, fill or fit.
struct Extent {
  enum class Kind { Auto, Fixed, Share, Fill, Fit };
  Kind kind = Kind::Auto;
  float value = 0;
};

// One extent for both axes, or [width, height].
struct Extents {
  Extent axes[2];
};

// The least and the best length of something along one axis.
struct Need {
  float least = 0, best = 0;

  Need operator+(Need other) const { return {least + other.least, best + other.best}; }
  Need operator+(float length) const { return {least + length, best + length}; }
  Need Max(Need other) const { return {glm::max(least, other.least), glm::max(best, other.best)}; }
};

// A placement in the plane. It has no z, so a z scale of 0 means nothing to it.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
  // The box around the placed box.
  Box2 operator()(const Box2& box) const;
  Affine operator*(const Affine& inner) const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A flattened placement gives a point far outside everything.
  Vec2 Undo(Vec2 point) const;
};

template <class T>
concept UiMeasure =
    std::same_as<T, Anchor> || std::same_as<T, Edges> || std::same_as<T, Extent> || std::same_as<T, Extents>;

template <UiMeasure T>
struct Codec<T> {
  static void Read(T& value, const Json& json, Reader& reader);
  static Json Write(const T& value);
};

}  // namespace Korvan
