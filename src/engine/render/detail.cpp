#include "engine/render/detail.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/render/mesh_buffer.h"

namespace Korvan {

// Grade 0 is the largest, and each holds half an octave of areas.
int Detail::GradeOf(float area) {
  constexpr float kLargest = 8;
  return static_cast<int>(std::clamp(2 * std::log2(kLargest / std::max(area, 1e-6f)), 0.f, kGrades - 1.f));
}

Detail Detail::Sort(std::span<const WorldVertex> vertices, std::vector<std::uint32_t>& indices) {
  // A light is seen from much farther than its size suggests.
  constexpr float kGlowWeight = 30;
  std::array<std::vector<std::uint32_t>, kGrades> grades;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const WorldVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
    auto& grade = grades[GradeOf(a.normal.w > 0 ? area * kGlowWeight : area)];
    grade.insert(grade.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  Detail detail;
  indices.clear();
  for (int grade = 0; grade < kGrades; ++grade) {
    indices.insert(indices.end(), grades[grade].begin(), grades[grade].end());
    detail.ends[grade] = indices.size();
  }
  return detail;
}

float Detail::Speck(const View& view, const Bounds& bounds) {
  // In shares of the picture's height: 2.5 pixels of 540, and less on a finer screen. Fog hides more.
  constexpr float kLeastContrast = 0.08f;
  const float speck = 2.5f / std::max(540.f, 0.75f * static_cast<float>(Screen::Size().y));
  const Vec3 nearest = glm::clamp(view.position, bounds.min, bounds.max);
  const float depth = view.camera.orthographic ? 1 : glm::distance(nearest, view.position);
  const float side = speck * 2 * depth / view.camera.Projection()[1][1];
  const float contrast = std::clamp(1 - glm::dot(view.fogPlane, Vec4(nearest, 1)), kLeastContrast, 1.f);
  return side * side / contrast;
}

std::size_t Detail::IndexCount(float area) const { return ends[GradeOf(area)]; }

}  // namespace Korvan
