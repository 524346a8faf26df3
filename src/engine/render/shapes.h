#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace Korvan {

// Flat, convex and clockwise seen from outside.
using Face = std::vector<Vec3>;

// The surface of a part's own shape, before it is placed. Empty for a group.
std::vector<Face> FacesOf(const MeshPart& part);

// The same value for the same point, from -1 to 1 on each axis.
Vec3 Scatter(Vec3 point);

}  // namespace Korvan
