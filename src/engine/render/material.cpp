/*
 * Lists a material's fields for description and makes filter materials by shader name.
 */
#include "engine/render/material.h"

#include "engine/content/resources.h"

namespace Korvan {

void Material::Describe(Type<Material>& type) {
  using Self = Material;
  KORVAN_FIELD_LIST(type, color, texture, blend, lit, shader, floats, textures);
}

Shared<Material> Material::FromShader(std::string shader) {
  // The result is dropped: this makes a missing shader fail here, not at drawing.
  Resources::Require<TextAsset>("shaders/" + shader);
  auto material = std::make_shared<Material>();
  material->shader = std::move(shader);
  return material;
}

}  // namespace Korvan
