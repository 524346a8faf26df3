/*
 * Makes the drawing's components and assets known to the engine by type, and hands .svg and .png
 * files to one shared loader, so content that uses them must be loaded after this call.
 */
#include "engine/render/module.h"

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_sprite.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace Korvan {

void InstallRender() {
  Register<Camera, Environment, LineRenderer, MeshRenderer, Outline, ParticleEmitter, SpriteRenderer>();
  Register<ColorTable, Material, Mesh, ModelSprite, RenderTexture, Sky>();
  for (const char* extension : {".svg", ".png"}) Resources::AddLoader(extension, LoadSpriteFile);
}

}  // namespace Korvan
