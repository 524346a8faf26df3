/*
 * Builds the faces of a mesh part from whichever shape it has set. Upright makes the shape about
 * the y axis, Deform tapers, leans and roughens it there, and FacesOf then drops collapsed faces
 * and turns the rest to the part's axis. Faces wind anticlockwise seen from outside, and the
 * helpers rely on that: rings go from bottom to top, and a mirroring matrix reverses the points.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <glm/matrix.hpp>

// Every shape is a stack of rings about the y axis, turned to its own axis at the end.
namespace Korvan {
namespace {

using Axis = MeshPart::Axis;
using Faces = std::vector<Face>;
using Polygon = std::vector<Vec2>;

// Positive when b lies anticlockwise of a; also twice the signed area of the triangle they span.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Rings run anticlockwise in (x, z).
Face Ring(const Polygon& polygon, float y) {
  Face ring;
  for (const Vec2& point : polygon) ring.emplace_back(point.x, y, point.y);
  return ring;
}

// Rings may repeat points, which turns quads into triangles or into nothing.
void AddFace(Faces& faces, Face face) {
  // This drops only neighbours that are exactly equal; the first and last points are compared
  // separately.
  face.erase(std::unique(face.begin(), face.end()), face.end());
  if (face.size() > 1 && face.front() == face.back()) face.pop_back();
  if (face.size() >= 3) faces.push_back(std::move(face));
}

Faces Walls(const std::vector<Face>& rings) {
  Faces faces;
  for (std::size_t level = 1; level < rings.size(); ++level) {
    const Face& low = rings[level - 1];
    const Face& high = rings[level];
    for (std::size_t i = 0; i < low.size(); ++i) {
      const std::size_t next = (i + 1) % low.size();
      // Point i of one ring joins point i of the next, so all rings need the same number of
      // points.
      AddFace(faces, {low[i], high[i], high[next], low[next]});
    }
  }
  return faces;
}

void AddCaps(Faces& faces, const Face& bottom, const Face& top) {
  AddFace(faces, bottom);
  // A ring that is anticlockwise in (x, z) faces down, so the top one is reversed to face up.
  AddFace(faces, {top.rbegin(), top.rend()});
}

// Each cap is a single face, so the rings must be convex. Extrude cuts its caps into triangles
// instead.
Faces ConvexStack(const std::vector<Face>& rings) {
  Faces faces = Walls(rings);
  AddCaps(faces, rings.front(), rings.back());
  return faces;
}

Faces Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2.f;
  // The bevel stops at the smallest half, so `inner` never goes below 0: halves of 1, 0.5 and 2
  // limit it to 0.5.
  const Vec3 inner = half - std::min({bevel, half.x, half.y, half.z});
  const auto octagon = [&](Vec3 out, float y) {
    const float x = inner.x, z = inner.z;
    return Ring({{out.x, -z},
                 {out.x, z},
                 {x, out.z},
                 {-x, out.z},
                 {-out.x, z},
                 {-out.x, -z},
                 {-x, -out.z},
                 {x, -out.z}},
                y);
  };
  // Where `out` equals `inner`, the octagon's points fall together in pairs and it becomes a
  // rectangle. Without a bevel all four do, and AddFace leaves the six sides of a plain box.
  return ConvexStack(
      {octagon(inner, -half.y), octagon(half, -inner.y), octagon(half, inner.y), octagon(inner, half.y)});
}

Faces Lathe(const Polygon& profile, int sides) {
  std::vector<Face> rings;
  // A point with x = 0 makes a ring of equal points, so its cap vanishes and the walls beside it
  // become triangles, as at the tip of a cone.
  for (const Vec2& point : profile) {
    Polygon circle;
    for (int side = 0; side < sides; ++side) {
      // Half a side on, so that a shape lies on a face and not on an edge.
      const float angle = 2 * kPi * (side + 0.5f) / sides;
      circle.push_back(point.x * Vec2(std::cos(angle), std::sin(angle)));
    }
    rings.push_back(Ring(circle, point.y));
  }
  return ConvexStack(rings);
}

Polygon CapsuleProfile(float radius, float height, int sides) {
  // Half the length of the straight part; a capsule shorter than its diameter has none and comes
  // out as a sphere.
  const float straight = std::max(height / 2 - radius, 0.f);
  const int steps = std::max(sides / 4, 1);
  Polygon profile;
  for (int step = steps; step >= 0; --step) {
    const float angle = kPi / 2 * step / steps;
    // The pole is given exactly 0, since the cosine of a rounded right angle isn't quite 0 and its
    // points would not merge.
    profile.emplace_back(step == steps ? 0 : radius * std::cos(angle), -straight - radius * std::sin(angle));
  }
  // Mirrors the lower half, from the widest point up to the top pole.
  for (int step = steps; step >= 0; --step) profile.push_back(profile[step] * Vec2(1, -1));
  return profile;
}

Polygon CylinderProfile(Vec2 size, float bevel) {
  const float radius = size.x, half = size.y / 2;
  return {{radius - bevel, -half}, {radius, bevel - half}, {radius, half - bevel}, {radius - bevel, half}};
}

Polygon Anticlockwise(Polygon polygon) {
  polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
  if (polygon.front() == polygon.back()) polygon.pop_back();
  float area = 0;
  // The sum is twice the signed area, negative for a clockwise outline.
  for (std::size_t i = 0; i < polygon.size(); ++i)
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

Polygon Inset(const Polygon& polygon, float distance) {
  // The left side of an edge, which is the inside of an anticlockwise polygon. Equal neighbours
  // would give a zero vector that can't be normalized, so the polygon goes through Anticlockwise
  // first.
  const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
  const std::size_t count = polygon.size();
  Polygon inset;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = inward(polygon[(i + count - 1) % count], polygon[i]);
    const Vec2 after = inward(polygon[i], polygon[(i + 1) % count]);
    // Dividing by 1 + dot keeps the new corner at `distance` from both edges: at a right angle the
    // dot is 0 and the corner moves by `distance` along each normal. The floor of 0.3 limits how
    // far a very sharp corner moves.
    inset.push_back(polygon[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.3f)));
  }
  return inset;
}

// Cuts off one corner that has no other point inside it after another.
std::vector<Polygon> Triangulate(Polygon polygon) {
  std::vector<Polygon> triangles;
  // Ends when two points are left, or when a full round finds no corner to cut, as a crossed
  // outline may cause.
  for (std::size_t i = 0, misses = 0; polygon.size() >= 3 && misses < polygon.size(); ++i) {
    const std::size_t count = polygon.size();
    i %= count;
    const Vec2 a = polygon[(i + count - 1) % count], b = polygon[i], c = polygon[(i + 1) % count];
    const auto inside = [&](Vec2 p) {
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // Only a corner that turns left can be cut. Points equal to a, b or c don't count as inside,
    // but those on an edge do.
    if (Cross(b - a, c - b) > 0 && std::ranges::none_of(polygon, inside)) {
      triangles.push_back({a, b, c});
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
      misses = 0;
    } else {
      ++misses;
    }
  }
  return triangles;
}

// One face upwards and no edges, for what is painted on a surface.
Faces Sheet(const Polygon& outline) {
  Faces faces;
  for (const Polygon& triangle : Triangulate(Anticlockwise(outline))) {
    faces.push_back(Ring({triangle.rbegin(), triangle.rend()}, 0));
  }
  return faces;
}

Faces Extrude(const Polygon& outline, float depth, float bevel) {
  const Polygon edge = Anticlockwise(outline);
  // Inset keeps the number of points and their order, so Walls can join the cap to the edge.
  const Polygon cap = Inset(edge, bevel);
  const float half = depth / 2;
  // A bevel deeper than half the depth makes the two edge rings meet in the middle.
  const float inner = std::max(half - bevel, 0.f);
  Faces faces = Walls({Ring(cap, -half), Ring(edge, -inner), Ring(edge, inner), Ring(cap, half)});
  for (const Polygon& triangle : Triangulate(cap))
    AddCaps(faces, Ring(triangle, -half), Ring(triangle, half));
  return faces;
}

// The columns say where the shape's x, y and z go; the second is the axis that its rings are
// stacked along.
glm::mat3 Onto(Axis axis) {
  if (axis == Axis::X) return {kForward, kRight, kUp};
  if (axis == Axis::Z) return {kRight, kForward, kUp};
  return glm::mat3(1);
}

Faces Transformed(Faces faces, const glm::mat3& matrix) {
  for (Face& face : faces) {
    for (Vec3& point : face) point = matrix * point;
    // A mirroring matrix, such as one that swaps two axes, would turn the faces inside out.
    if (glm::determinant(matrix) < 0) std::ranges::reverse(face);
  }
  return faces;
}

// `peak` is where the top edge lies: 0 in the middle, 1 at the front.
Faces Prism(Vec3 size, float peak, float bevel) {
  // The outline is the side view, depth by height, which is then extruded across the width.
  const Vec2 half(size.z / 2, size.y / 2);
  return Transformed(Extrude({-half, {half.x, -half.y}, {peak * half.x, half.y}}, size.x, bevel),
                     Onto(Axis::X));
}

Faces Upright(const MeshPart& part, Axis axis) {
  const int sides = std::clamp(part.sides, 3, 128);
  // The size is given for the turned part, so it is turned back first: a box 4 long in x with axis
  // X is built 4 tall and laid down by FacesOf.
  if (part.box) return Box(glm::transpose(Onto(axis)) * *part.box, part.bevel);
  if (part.wedge) return Prism(*part.wedge, 1, part.bevel);
  if (part.roof) return Prism(*part.roof, 0, part.bevel);
  if (part.cylinder) return Lathe(CylinderProfile(*part.cylinder, part.bevel), sides);
  if (part.cone) return Lathe({{part.cone->x, -part.cone->y / 2}, {0, part.cone->y / 2}}, sides);
  if (part.capsule) return Lathe(CapsuleProfile(part.capsule->x, part.capsule->y, sides), sides);
  if (part.sphere) {
    const Vec3 radii = glm::transpose(Onto(axis)) * *part.sphere;
    // A capsule of radius 1 and height 2 has no straight part, so it is a unit sphere, stretched
    // here to its radii.
    return Transformed(Lathe(CapsuleProfile(1, 2, sides), sides),
                       {radii * kRight, radii * kUp, radii * kForward});
  }
  if (part.lathe.size() >= 2) {
    // Rings have to rise for their walls to face outwards, so a profile listed from the top is
    // reversed.
    const bool downwards = part.lathe.front().y > part.lathe.back().y;
    return Lathe(downwards ? Polygon(part.lathe.rbegin(), part.lathe.rend()) : part.lathe, sides);
  }
  if (part.extrude.size() >= 3) {
    return part.depth == 0 ? Sheet(part.extrude) : Extrude(part.extrude, part.depth, part.bevel);
  }
  if (part.quad) {
    const Vec2 half = *part.quad / 2.f;
    // These corners run clockwise in (x, z), so the quad faces up as a Sheet does.
    return {Ring({-half, {-half.x, half.y}, half, {half.x, -half.y}}, 0)};
  }
  return {};
}

void Deform(Faces& faces, const MeshPart& part) {
  Bounds bounds;
  for (const Face& face : faces) {
    for (const Vec3& point : face) bounds.Add(point);
  }
  for (Face& face : faces) {
    for (Vec3& point : face) {
      const float height = InverseLerp(bounds.min.y, bounds.max.y, point.y);
      // The height runs from 0 at the bottom to 1 at the top, so a taper of 0.5 leaves the middle
      // at 0.75 of its width and moves it by half the lean.
      const Vec2 across = Vec2(point.x, point.z) * Lerp(Vec2(1), part.taper, height) + part.lean * height;
      point = {across.x, point.y, across.y};
      // The shift depends only on the position, so corners shared by several faces move together
      // and no gaps open. Adding `at` makes equal parts in different places differ.
      point += Scatter(point + part.at) * part.rough;
    }
  }
}

}  // namespace

std::vector<Face> FacesOf(const MeshPart& part) {
  const bool flat = part.quad || !part.extrude.empty();
  const Axis axis = part.axis.value_or(flat ? Axis::Z : Axis::Y);
  Faces deformed = Upright(part, axis);
  Deform(deformed, part);
  Faces faces;
  // A taper to 0 can bring points together after the shape was built, so the faces are filtered
  // again.
  for (Face& face : deformed) AddFace(faces, std::move(face));
  return Transformed(std::move(faces), Onto(axis));
}

Vec3 Scatter(Vec3 point) {
  std::uint32_t hash = 2166136261u;
  const auto mix = [&](int value) {
    hash = (hash ^ static_cast<std::uint32_t>(value)) * 0x9E3779B1u;
    hash ^= hash >> 15;
    // Maps the lowest 16 bits from 0 to 65535 onto -1 to 1.
    return static_cast<float>(hash & 0xFFFF) / 32767.5f - 1;
  };
  // Rounding to thousandths lets tiny differences in the coordinates mostly drop out before
  // hashing.
  for (int axis = 0; axis < 3; ++axis) mix(RoundToInt(point[axis] * 1000));
  // A braced list is evaluated from left to right, so the three results come in a fixed order.
  return {mix(1), mix(2), mix(3)};
}

}  // namespace Korvan
