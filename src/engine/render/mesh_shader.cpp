#include "engine/render/mesh_shader.h"

#include "engine/render/shadow_map.h"

namespace Korvan {

void MeshShader::Use(const Lighting& lighting, Surface surface) {
  const bool opaque = surface.blend == Material::Blend::Opaque;
  Gl::SetBlending(!opaque);
  Gl::SetCulling(true);
  Gl::SetDepth(opaque ? Gl::Depth::TestAndWrite : Gl::Depth::Test);
  if (surface.texture) surface.texture->Bind();

  Gl::Program& program = programs[lighting.shadows != nullptr][surface.texture != nullptr];
  program.Use();
  program.Set("viewProjection", lighting.viewProjection);
  program.Set("towardsSun", lighting.towardsSun);
  program.Set("sunColor", Rgb(lighting.sky.sunColor) * lighting.sky.sunIntensity);
  program.Set("ambientAbove", Rgb(lighting.sky.ambientAbove) * lighting.ambientIntensity);
  program.Set("ambientBelow", Rgb(lighting.sky.ambientBelow) * lighting.ambientIntensity);
  program.Set("fogPlane", lighting.fogPlane);
  program.Set("fogColor", Rgb(lighting.fogColor));
  program.Set("leastAlpha", opaque ? 1.f : 0.f);
  program.Set("cover", surface.blend == Material::Blend::Additive ? 0.f : 1.f);
  if (lighting.shadows) lighting.shadows->Apply(program);
}

}  // namespace Korvan
