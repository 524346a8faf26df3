#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Korvan {

// Shows a mesh. Any field may be assigned at any time; batching follows by itself.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  static void Describe(Type<MeshRenderer>& type);
  void OnEnable() override;
  void OnDisable() override;

  // Where a section of the mesh is now.
  const Mat4& SectionMatrix(std::size_t section);
  Bounds WorldBounds();

  Shared<Mesh> mesh;
  Shared<Material> material;
  // Multiplies every part's colour.
  Color tint;
  // Multiplies the parts marked `paint`.
  Color paint;
  bool castShadows = true;
  // Where the mesh's joints are looked for, by name. By default the nearest objects so named.
  Ref<Object> skeleton;

 private:
  friend class Batches;

  // All that merged vertices depend on.
  struct Look {
    Shared<Mesh> mesh;
    Shared<Texture> texture;
    Color tint, paint;
    std::uint32_t placement = 0;
    int layer = 0;
    Material::Blend blend{};
    bool castShadows = false;
    bool lit = true;
  };
  void BindJoints();

  Shared<Mesh> boundMesh;
  std::vector<Ref<Object>> joints;
  Look look;
  double changedAt = 0;
  struct Chunk* chunk = nullptr;
  bool hasChanged = false;
  // It changed after it had been merged, so it isn't merged again.
  bool restless = false;
};

// Draws a line around the meshes on and below its object.
class Outline : public Listed<Outline> {
 public:
  enum class Mode { Visible, ThroughWalls };
  KORVAN_NESTED_ENUM(Mode, Visible, ThroughWalls)

  static void Describe(Type<Outline>& type);

  Color color;
  // 8 is three pixels on a screen 720 high.
  float width = 4;
  Mode mode = Mode::Visible;
};

}  // namespace Korvan
