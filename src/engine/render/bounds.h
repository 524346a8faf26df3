#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace Korvan {

// An axis-aligned box; empty until something is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Transformed(const Mat4& matrix) const;
};

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  // May also be true for a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace Korvan
