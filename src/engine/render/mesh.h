#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/render/bounds.h"

namespace Korvan {

class Mesh;

// One shape, or a group of them, as content describes it. docs/rendering.md explains each field.
struct MeshPart {
  enum class Axis { X, Y, Z };
  KORVAN_NESTED_ENUM(Axis, X, Y, Z)
  enum class Mirror { None, X, Y, Z, XZ };
  KORVAN_NESTED_ENUM(Mirror, None, X, Y, Z, XZ)

  static void Describe(Type<MeshPart>& type);

  std::optional<Vec3> box, wedge, roof, sphere;
  std::optional<Vec2> cylinder, cone, capsule, quad;
  std::vector<Vec2> extrude, lathe;
  Shared<Mesh> mesh;
  std::vector<MeshPart> parts;

  std::optional<Axis> axis;
  float bevel = 0;
  Vec2 taper{1};
  Vec2 lean{0};
  float depth = 0.1f;
  int sides = 8;
  float rough = 0;

  Vec3 at{0};
  std::optional<Vec3> on;
  Vec3 turn{0};
  Vec3 scale{1};
  int copies = 1;
  Vec3 step{0};
  int ring = 1;
  Mirror mirror = Mirror::None;

  // A group hands these down to the parts that don't give their own.
  std::optional<Color> color;
  std::optional<float> glow, shade;
  std::optional<bool> paint, smooth;
  std::optional<std::string> joint;
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  // The way an outline grows: the same for all the vertices that meet in a corner.
  Vec3 outward;
  Vec2 uv;
  Color color;
  float glow = 0;
  bool paint = false;
};

// Triangles are clockwise seen from outside, so cross(b - a, c - a) points out.
struct MeshData {
  // A run of vertices that move together, in the space of their joint; "" is the renderer's own object.
  struct Section {
    std::string joint;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    Bounds bounds;
  };

  // How many indices are left without a jointed mesh's triangles below that area.
  std::size_t IndexCount(float smallest) const;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  // Only for a jointed mesh, whose triangles come largest first so that a far figure can leave out the rest.
  std::vector<float> triangleAreas;
  std::vector<Section> sections;
  Bounds bounds;
};

// A flat-coloured model made of shapes.
class Mesh : public Asset {
 public:
  static void Describe(Type<Mesh>& type);
  void AfterLoad() override { data.reset(); }

  // Built at the first call. Needs no context.
  const MeshData& Data() const;

  std::vector<MeshPart> parts;

 private:
  mutable std::optional<MeshData> data;
};

}  // namespace Korvan
