#pragma once

#include <string>

#include "engine/core/describe.h"
#include "engine/render/texture.h"

namespace Korvan {

// How a mesh is shaded; a renderer without one is lit and opaque. Also a camera's full-screen filter.
class Material : public Asset {
 public:
  enum class Blend { Opaque, Alpha, Additive };
  KORVAN_NESTED_ENUM(Blend, Opaque, Alpha, Additive)

  static void Describe(Type<Material>& type);
  // A filter from content/shaders/<shader>.glsl. Throws DataError when there is none.
  static Shared<Material> FromShader(std::string shader);

  // Multiplies the mesh's colours.
  Color color;
  Shared<Texture> texture;
  Blend blend = Blend::Opaque;
  bool lit = true;

  // A filter's shader, which reads the camera's picture from `picture`, and its other uniforms.
  std::string shader;
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Shared<Texture>> textures;
};

}  // namespace Korvan
