/*
 * Readies the GPU for drawing meshes with a given light and surface. It sets blending, culling and
 * depth, picks one of four shader variants by shadows and texture, and fills in its uniforms. It
 * draws nothing itself: the caller's draw calls follow and use the state left here.
 */
#include "engine/render/mesh_shader.h"

#include "engine/render/shadow_map.h"

namespace Korvan {

void UseMeshShader(const Lighting& lighting, Surface surface) {
  // Kept apart because a software renderer pays for every unused line.
  static Gl::Program programs[2][2] = {
      {Gl::Program("mesh"), Gl::Program("mesh", "#define TEXTURED")},
      {Gl::Program("mesh", "#define SHADOWS"), Gl::Program("mesh", "#define SHADOWS\n#define TEXTURED")}};

  const bool opaque = surface.blend == Material::Blend::Opaque;
  Gl::SetBlending(!opaque);
  Gl::SetCulling(true);
  // Blended surfaces are tested against the depth but don't write it, so they can't hide what is
  // drawn behind them later.
  Gl::SetDepth(opaque ? Gl::Depth::TestAndWrite : Gl::Depth::Test);
  if (surface.texture) surface.texture->Bind();

  // A null pointer counts as 0, so shadows without a texture pick programs[1][0].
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
