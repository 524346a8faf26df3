#pragma once

#include "engine/render/environment.h"
#include "engine/render/material.h"

namespace Korvan {

// What keeps two meshes from sharing a draw call. The rest of a material goes into the vertices.
struct Surface {
  static Surface Of(const Material* material) {
    return material ? Surface{material->blend, material->texture.get()} : Surface{};
  }
  auto operator<=>(const Surface&) const = default;

  Material::Blend blend = Material::Blend::Opaque;
  Texture* texture = nullptr;
};

struct Lighting {
  Mat4 viewProjection;
  const Sky& sky;
  Vec3 towardsSun;
  float ambientIntensity = 1;
  Vec4 fogPlane{0};
  Color fogColor;
  // Null for no shadows.
  const class ShadowMap* shadows = nullptr;
};

// Picks a variant of shaders/mesh, and sets the state that goes with it.
void UseMeshShader(const Lighting& lighting, Surface surface);

}  // namespace Korvan
