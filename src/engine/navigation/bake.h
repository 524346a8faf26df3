#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"

class dtNavMesh;

namespace Korvan {

// The mesh for a person, from the triangles inside a box. Null when nothing there can be walked on.
std::shared_ptr<dtNavMesh> BakeNavMesh(std::span<const Vec3> corners, Vec3 min, Vec3 max);

}  // namespace Korvan
