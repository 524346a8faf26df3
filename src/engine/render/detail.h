#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/view.h"

namespace Korvan {

struct WorldVertex;

// Far scenery leaves out the triangles that would be specks. With the largest first, that is a shorter draw.
class Detail {
 public:
  // Puts the triangles in that order.
  static Detail Sort(std::span<const WorldVertex> vertices, std::vector<std::uint32_t>& indices);
  // In square metres: anything smaller inside those bounds would go unnoticed.
  static float Speck(const View& view, const Bounds& bounds);

  // How many indices hold every triangle of at least that area.
  std::size_t IndexCount(float area) const;

 private:
  static constexpr int kGrades = 24;
  static int GradeOf(float area);

  std::array<std::size_t, kGrades> ends{};
};

}  // namespace Korvan
