/*
 * Paint sorts the cameras, has PaintCamera draw them into their own targets or the shared screen
 * target, presents the screen in the caller's framebuffer and lays the overlay over it.
 * PaintCamera first gathers meshes and shadows through CastShadows, then runs its passes one over
 * another and ends with the camera's filter. Shadow maps, spare targets and filter programs are
 * kept from frame to frame for reuse.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/drawing.h"
#include "engine/render/graphics.h"
#include "engine/render/shadow_map.h"

namespace Korvan {
namespace {

const Graphics::Quality& CurrentQuality() { return Graphics::DrawnQuality(); }

}  // namespace

Painter::Painter(bool hasGpu) : hasGpu(hasGpu) {
  MeshBuffer triangle;
  // The long edge passes through (1, 1), so this one triangle holds the whole square from -1 to 1.
  triangle.AddFan(std::array<WorldVertex, 3>{{{{-1, -1, 0}}, {{3, -1, 0}}, {{-1, 3, 0}}}});
  triangle.UploadTo(cover);
}

void Painter::Paint(unsigned framebuffer) {
  batches.Update();
  cameras.assign(Camera::All().begin(), Camera::All().end());
  std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
    // False sorts before true, so cameras with a target come first and their pictures are ready
    // for those on the screen. The id settles ties, which this sort would otherwise leave in any
    // order.
    return std::tuple(!camera->target, camera->depth, camera.Id());
  });

  sparesUsed = 0;
  onScreen = false;
  // Under an opaque overlay only cameras with a target are painted. onScreen then stays false, so
  // the framebuffer is cleared to black and ShowedWorld() is false.
  const bool hidden = Drawing::overlayIsOpaque();
  for (const Ref<Camera>& camera : cameras) {
    if (camera->target) {
      PaintCamera(*camera, camera->target->target, true);
      camera->target->target.Resolve();
    } else if (!hidden) {
      PaintCamera(*camera, screen, !std::exchange(onScreen, true));
    }
  }

  if (onScreen) screen.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, Screen::Width(), Screen::Height());
  if (onScreen) {
    // Stretching a smaller picture smooths it already.
    const bool smooths = !hasGpu && CurrentQuality().samples > 0 && Graphics::RenderSize() == Screen::Size();
    (smooths ? presentSmoothed : present).Use();
    Cover(screen.Picture());
  } else {
    Gl::Clear(Color{0, 0, 0});
  }

  Gl::SetBlending(true);
  Gl::SetCulling(false);
  Gl::SetDepth(Gl::Depth::Off);
  Drawing::overlay();
}

void Painter::PaintCamera(Camera& camera, Gl::Target& target, bool first) {
  const Environment& environment = Environment::Current();
  const View view(camera, environment);
  // Filling this in runs CastShadows, which gathers the meshes drawn below and binds targets of
  // its own, so `target` must be bound after it.
  const Lighting lighting{.viewProjection = view.viewProjection,
                          .sky = environment.GetSky(),
                          .towardsSun = environment.TowardsSun(),
                          .ambientIntensity = environment.ambientIntensity,
                          .fogPlane = view.fogPlane,
                          .fogColor = environment.fogColor,
                          .shadows = CastShadows(camera, view)};

  const Vec2 size = camera.target ? camera.target->size : Graphics::RenderSize();
  const int samples = hasGpu ? CurrentQuality().samples : 0;
  target.Prepare(size, samples);
  target.Bind();
  // A later camera that clears only depth passes no color, and so draws over the picture of those
  // before it.
  Gl::Clear(first || camera.clear != Camera::Clear::Depth ? std::optional(camera.background) : std::nullopt);
  batches.DrawOpaque(lighting);
  if (camera.clear == Camera::Clear::Sky) sky.Draw(view);
  batches.DrawTranslucent(lighting);
  outlines.Draw(view);
  quads.Draw(view);
  if (!camera.target) Rehearse(view, lighting);

  Gl::SetBlending(true);
  Gl::SetCulling(false);
  Gl::SetDepth(Gl::Depth::Test);
  Drawing::inCamera({camera, view.viewProjection, size});
  if (camera.filter) Filter(*camera.filter, target, samples);
}

// Also gathers the meshes, since that needs to know which of them cast shadows into view.
const ShadowMap* Painter::CastShadows(Camera& camera, const View& view) {
  const Graphics::Quality& quality = CurrentQuality();
  const float distance = std::min({quality.shadowMetres, Graphics::ShadowDistance(), camera.farClip});
  if (!camera.shadows || distance <= 0) {
    camera.shadowMap.reset();
    batches.Gather(view, nullptr);
    return nullptr;
  }
  if (!camera.shadowMap) camera.shadowMap = FreeShadowMap();
  const Frustum shadowed = camera.shadowMap->Follow(view, batches, quality.shadowPixels, distance);
  // Gather needs the space that Follow returns, and Draw comes after both, so the order of these
  // three is fixed.
  batches.Gather(view, &shadowed);
  camera.shadowMap->Draw(batches);
  return camera.shadowMap.get();
}

std::shared_ptr<ShadowMap> Painter::FreeShadowMap() {
  // A count of one means that this list alone holds the map. The caller has to keep the result, or
  // the next call hands out the same map again.
  const auto unused = std::ranges::find_if(shadowMaps, [](const auto& map) { return map.use_count() == 1; });
  return unused != shadowMaps.end() ? *unused : shadowMaps.emplace_back(std::make_shared<ShadowMap>());
}

// A driver compiles a way of drawing when it first meets it, which must not be in the middle of a fight.
void Painter::Rehearse(const View& view, const Lighting& lighting) {
  if (std::exchange(rehearsedQuality, Graphics::DrawnQualityLevel()) == Graphics::DrawnQualityLevel()) return;
  const Gl::Counters counted = Gl::counters;
  MeshBuffer point;
  // Three equal corners enclose no area, so the draws reach the driver without showing.
  point.AddFan(std::array<WorldVertex, 3>{});
  Gl::Geometry nothing;
  point.UploadTo(nothing);
  UseMeshShader(lighting, {Material::Blend::Alpha});
  nothing.Draw();
  outlines.Rehearse(view, nothing);
  quads.Rehearse(nothing);
  Gl::counters = counted;
}

void Painter::Filter(const Material& filter, Gl::Target& target, int samples) {
  Gl::Program* known = filters.Find(filter.shader);
  Gl::Program& program = known ? *known : filters.Append(filter.shader, Gl::Program(filter.shader));
  program.Use();
  // Materials with the same shader share one program, so their values are set again at each use.
  for (const auto& [name, value] : filter.floats) program.Set(name.c_str(), value);
  for (int unit = 1; const auto& [name, texture] : filter.textures) {
    if (!texture) continue;
    texture->Bind(unit);
    program.Set(name.c_str(), unit++);
  }
  const Gl::Image& picture = target.Resolve();
  Gl::Target& spare = sparesUsed < spares.size() ? spares[sparesUsed] : spares.emplace_back();
  ++sparesUsed;
  spare.Prepare(picture.GetSize(), samples);
  spare.Bind();
  Cover(picture);
  // A target can't be read while it is drawn into, so the result lands in the spare. The swap puts
  // it where the caller looks for it, and the old target becomes a spare for the next frame.
  std::swap(target, spare);
}

void Painter::Cover(const Gl::Image& picture) {
  Gl::SetBlending(false);
  Gl::SetCulling(false);
  Gl::SetDepth(Gl::Depth::Off);
  picture.Bind();
  cover.Draw();
}

}  // namespace Korvan
