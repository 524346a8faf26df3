/*
 * Transforms boxes and tests them against a view's six planes, using a centre and half size
 * instead of eight corners.
 */
#include "engine/render/bounds.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace Korvan {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() / 2.f;
  Vec3 reach{0};
  // Absolute values keep opposite corners from cancelling: a square with halves of 1, turned 45
  // degrees, reaches about 1.41.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Inside means -w <= x <= w, so both sums are positive there and planes face inward.
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.Empty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() / 2.f;
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

}  // namespace Korvan
