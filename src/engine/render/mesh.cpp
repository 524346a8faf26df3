/*
 * Turns a tree of described parts into one list of vertices and indices. Build walks the tree
 * depth first: it settles the style that a part inherits, makes its shape, places that together
 * with all that was built below it, then multiplies the result by copies, ring and mirror. Merge
 * groups the pieces into one section for each joint, and sorts a jointed mesh's triangles by size
 * so that IndexCount can cut off the small ones. Mesh::Data runs all this on demand and keeps the
 * result until AfterLoad drops it.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/shapes.h"

namespace Korvan {
namespace {

// Faces that meet at a sharper angle than this cosine keep their edge on a smooth shape.
constexpr float kCrease = 0.3f;

struct Style {
  Color color;
  float glow = 0;
  float shade = 0;
  bool paint = false;
  bool smooth = false;
  std::string joint;

  Style Under(const MeshPart& part) const {
    return {part.color.value_or(color), part.glow.value_or(glow),     part.shade.value_or(shade),
            part.paint.value_or(paint), part.smooth.value_or(smooth), part.joint.value_or(joint)};
  }
};

// The triangles of one shape.
struct Piece {
  std::string joint;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};
using Pieces = std::vector<Piece>;

Bounds BoundsOf(std::span<const MeshVertex> vertices) {
  Bounds bounds;
  for (const MeshVertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

void AddFace(Piece& piece, const Face& face, const Style& style) {
  // The fan's cross products add up to a vector along the normal, twice as long as the face's
  // area. A face without area is dropped here, before normalizing would divide by zero.
  Vec3 area{0};
  for (std::size_t i = 2; i < face.size(); ++i) area += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
  if (glm::length(area) < 1e-10f) return;
  const auto first = static_cast<std::uint32_t>(piece.vertices.size());
  for (const Vec3& point : face) {
    piece.vertices.push_back({point, glm::normalize(area), {}, {}, style.color, style.glow, style.paint});
  }
  for (std::uint32_t i = 2; i < face.size(); ++i) {
    piece.indices.insert(piece.indices.end(), {first, first + i - 1, first + i});
  }
}

// Vertices meet in a corner only if their positions are exactly equal. The first loop collects
// every normal before the second changes any, so the order of the vertices doesn't matter.
void JoinCorners(Piece& piece, bool smooth) {
  std::map<std::tuple<float, float, float>, std::vector<Vec3>> normalsAt;
  const auto corner = [&](const MeshVertex& vertex) -> std::vector<Vec3>& {
    return normalsAt[{vertex.position.x, vertex.position.y, vertex.position.z}];
  };
  for (const MeshVertex& vertex : piece.vertices) {
    std::vector<Vec3>& normals = corner(vertex);
    // Equal normals count once, so a flat side cut into triangles pulls no harder than a whole
    // one.
    if (std::ranges::find(normals, vertex.normal) == normals.end()) normals.push_back(vertex.normal);
  }
  for (MeshVertex& vertex : piece.vertices) {
    Vec3 all{0}, similar{0};
    for (const Vec3& normal : corner(vertex)) {
      all += normal;
      // At a box's corner the other sides give a dot product of 0, below the crease, so each side
      // stays flat even on a smooth shape. A vertex's own normal gives 1 and is always in the sum.
      if (glm::dot(normal, vertex.normal) > kCrease) similar += normal;
    }
    vertex.outward = Normalized(all);
    if (smooth) vertex.normal = Normalized(similar);
  }
}

// A texture covers the shape once as seen from each side.
void MapTexture(Piece& piece) {
  const Bounds bounds = BoundsOf(piece.vertices);
  for (MeshVertex& vertex : piece.vertices) {
    // The lower limit keeps a flat shape, which has no size along one axis, from dividing by zero.
    const Vec3 place = (vertex.position - bounds.min) / glm::max(bounds.Size(), 1e-6f);
    const Vec3 facing = glm::abs(vertex.normal);
    if (facing.y > std::max(facing.x, facing.z)) {
      vertex.uv = {place.x, 1 - place.z};
    } else if (facing.x > facing.z) {
      vertex.uv = {vertex.normal.x > 0 ? place.z : 1 - place.z, 1 - place.y};
    } else {
      vertex.uv = {vertex.normal.z > 0 ? 1 - place.x : place.x, 1 - place.y};
    }
  }
}

void ShadeFoot(Piece& piece, float shade) {
  const Bounds bounds = BoundsOf(piece.vertices);
  for (MeshVertex& vertex : piece.vertices) {
    // Runs from 1 at the top to 1 - shade at the lowest point: a shade of 0.4 leaves 0.6 of the
    // colour there.
    const float light = 1 - shade * InverseLerp(bounds.max.y, bounds.min.y, vertex.position.y);
    vertex.color = vertex.color * Color{light, light, light};
  }
}

Piece Shape(const MeshPart& part, const Style& style) {
  Piece piece{style.joint};
  for (const Face& face : FacesOf(part)) {
    if (part.rough == 0) {
      AddFace(piece, face, style);
    } else {
      // Cut into triangles first, so that each gets a normal of its own instead of one for the
      // whole face.
      for (std::size_t i = 2; i < face.size(); ++i) AddFace(piece, {face[0], face[i - 1], face[i]}, style);
    }
  }
  // MapTexture picks a side by the normals that this leaves, so it has to come later.
  JoinCorners(piece, style.smooth);
  MapTexture(piece);
  ShadeFoot(piece, style.shade);
  return piece;
}

Pieces Placed(Pieces pieces, Vec3 position, Vec3 turn = Vec3(0), Vec3 scale = Vec3(1)) {
  const Quat rotation = Euler(turn);
  for (Piece& piece : pieces) {
    for (MeshVertex& vertex : piece.vertices) {
      vertex.position = position + rotation * (vertex.position * scale);
      // Dividing by the scale keeps a normal upright on a stretched surface. The outward direction
      // takes only the signs, so stretching doesn't bend it.
      vertex.normal = Normalized(rotation * (vertex.normal / scale));
      vertex.outward = Normalized(rotation * (vertex.outward * glm::sign(scale)));
    }
    // An odd number of negative scales turns triangles inside out. Reversing the whole list turns
    // each one back: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(piece.indices);
  }
  return pieces;
}

void Append(Pieces& to, Pieces more) { std::ranges::move(more, std::back_inserter(to)); }

void SwapSide(std::string& joint) {
  if (const auto left = joint.find("Left"); left != std::string::npos) {
    joint.replace(left, 4, "Right");
  } else if (const auto right = joint.find("Right"); right != std::string::npos) {
    joint.replace(right, 5, "Left");
  }
}

void AddMirrorImage(Pieces& pieces, Vec3 axis) {
  Pieces image = Placed(pieces, Vec3(0), Vec3(0), 1.f - 2.f * axis);
  // Only a mirror image from side to side changes joints, so that the copy of a LeftArm piece
  // moves with RightArm.
  if (axis == kRight) {
    for (Piece& piece : image) SwapSide(piece.joint);
  }
  Append(pieces, std::move(image));
}

// Each step multiplies what the one before made: 3 copies in a ring of 4, mirrored in XZ, make 3 *
// 4 * 4 = 48. The ring turns about the parent's origin, so the part's own offset sets its radius.
// With copies or ring at 0 nothing is left.
Pieces Multiplied(const Pieces& original, const MeshPart& part) {
  using enum MeshPart::Mirror;
  Pieces row, all;
  for (int i = 0; i < part.copies; ++i) Append(row, Placed(original, part.step * static_cast<float>(i)));
  for (int i = 0; i < part.ring; ++i) Append(all, Placed(row, Vec3(0), kUp * (360.f * i / part.ring)));
  if (part.mirror == X || part.mirror == XZ) AddMirrorImage(all, kRight);
  if (part.mirror == Y) AddMirrorImage(all, kUp);
  if (part.mirror == Z || part.mirror == XZ) AddMirrorImage(all, kForward);
  return all;
}

Pieces Build(const std::vector<MeshPart>& parts, const Style& inherited) {
  Pieces all;
  for (const MeshPart& part : parts) {
    const Style style = inherited.Under(part);
    Pieces pieces = Build(part.parts, style);
    if (part.mesh) Append(pieces, Build(part.mesh->parts, style));
    if (Piece own = Shape(part, style); !own.indices.empty()) pieces.push_back(std::move(own));
    pieces = Placed(std::move(pieces), part.at, part.turn, part.scale);
    if (part.on) {
      Bounds bounds;
      for (const Piece& piece : pieces) bounds.Add(BoundsOf(piece.vertices));
      // Measured after turning and scaling, so the lowest point lands at the height of `on`: with
      // a lowest point of -0.5 and a height of 1, everything rises by 1.5.
      pieces = Placed(std::move(pieces), *part.on - kUp * bounds.min.y);
    }
    Append(all, Multiplied(pieces, part));
  }
  return all;
}

void SortBySize(MeshData& data) {
  std::multimap<float, std::array<std::uint32_t, 3>, std::greater<>> triangles;
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const std::array corners{data.indices[i], data.indices[i + 1], data.indices[i + 2]};
    const auto at = [&](int corner) { return data.vertices[corners[corner]].position; };
    // Glowing eyes stay, however far.
    const float glow = data.vertices[corners[0]].glow;
    // The glow counts as extra area, so a triangle of 0.01 with a glow of 1 sorts as 1.01. The
    // same sum goes into triangleAreas, which must stay in step with the indices.
    triangles.emplace(glm::length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2 + glow, corners);
  }
  data.indices.clear();
  for (const auto& [area, corners] : triangles) {
    data.triangleAreas.push_back(area);
    data.indices.insert(data.indices.end(), corners.begin(), corners.end());
  }
}

MeshData Merge(const Pieces& pieces) {
  // Sorting by name puts the pieces of a joint side by side, so each joint gets one unbroken run
  // of vertices.
  std::multimap<std::string_view, const Piece&> byJoint;
  for (const Piece& piece : pieces) byJoint.emplace(piece.joint, piece);
  MeshData data;
  for (const auto& [joint, piece] : byJoint) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    if (data.sections.empty() || data.sections.back().joint != piece.joint) {
      data.sections.push_back({piece.joint, first});
    }
    MeshData::Section& section = data.sections.back();
    section.vertexCount += piece.vertices.size();
    section.bounds.Add(BoundsOf(piece.vertices));
    data.bounds.Add(section.bounds);
    data.vertices.insert(data.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    for (const std::uint32_t index : piece.indices) data.indices.push_back(first + index);
  }
  // The empty name sorts first, so a name on the last section means that the mesh has a joint.
  if (!data.sections.empty() && !data.sections.back().joint.empty()) SortBySize(data);
  return data;
}

}  // namespace

std::size_t MeshData::IndexCount(float smallest) const {
  // The areas descend, so this finds the first one below the limit: of 5, 2 and 1 with a limit of
  // 2, only the 1 goes, leaving 6 of 9 indices. Without areas nothing is cut.
  const auto specks = triangleAreas.end() - std::ranges::upper_bound(triangleAreas, smallest, std::greater());
  return indices.size() - 3 * specks;
}

void MeshPart::Describe(Type<MeshPart>& type) {
  using Self = MeshPart;
  KORVAN_FIELD_LIST(type, box, wedge, roof, sphere, cylinder, cone, capsule, quad, extrude, lathe, mesh,
                    parts);
  KORVAN_FIELD_LIST(type, axis, bevel, taper, lean, depth, sides, rough);
  KORVAN_FIELD_LIST(type, at, on, turn, scale, copies, step, ring, mirror);
  KORVAN_FIELD_LIST(type, color, glow, shade, paint, smooth, joint);
}

void Mesh::Describe(Type<Mesh>& type) { type.Field("parts", &Mesh::parts); }

const MeshData& Mesh::Data() const {
  // Later changes to `parts` don't show until AfterLoad resets the data, which also ends the life
  // of the reference returned here.
  if (!data) data = Merge(Build(parts, {}));
  return *data;
}

}  // namespace Korvan
