/*
 * Paints canvases into two draw lists that share one glyph atlas. The screen's list is kept and
 * rebuilt only when the tree's version or the atlas's generation has moved on, while the world's
 * is rebuilt for each camera pass that sees a canvas. Both lay out before they paint.
 */
#include "engine/ui/presenter.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace Korvan::Ui {
namespace {

Mat4 ScreenToClip() { return Compose({-1, -1, 0}, Quat(1, 0, 0, 0), Vec3(2.f / Screen::Size(), 1)); }

// Close to the pixels that a unit covers, in half octaves, so that a name tag is sharp near and far.
float DensityOf(const Mat4& toClip, Vec2 target) {
  // The second column is one unit upwards in clip space, which spans 2 across the target, hence
  // the half. 1.2 pixels round up to 1.41, and small changes of distance keep the same density.
  const float pixels = glm::length(Vec2(toClip[1]) * target) / 2 / toClip[3].w;
  return std::exp2(std::clamp(std::ceil(std::log2(pixels) * 2) / 2, -2.f, 1.5f));
}

}  // namespace

// `paint` may run twice, so it must do nothing but fill the list. If the atlas renews after the
// first run, that run's polygons are dropped.
template <class Paint>
void Presenter::Rebuild(DrawList& list, Paint paint) {
  atlas.Renew();
  list.Clear();
  paint();
  if (atlas.Renew()) {
    list.Clear();
    paint();
  }
  list.Upload();
}

void Presenter::DrawScreen() {
  LayOut();
  atlas.Renew();
  if (paintedVersion != Tree::version || paintedGeneration != atlas.Generation()) {
    Rebuild(screen, [this] {
      Painter painter(atlas, screen, {ScreenToClip(), Canvas::ScaleFactor(), true});
      const Depth backmost = Backmost();
      for (int index = std::max(0, backmost.canvas); index < std::ssize(Canvases()); ++index) {
        const Canvas& canvas = *Canvases()[index];
        if (!canvas.IsInWorld()) canvas.Tree().Paint(painter, index == backmost.canvas ? backmost.node : 0);
      }
    });
    paintedVersion = Tree::version;
    // Read after Rebuild, which may itself renew the atlas.
    paintedGeneration = atlas.Generation();
  }
  screen.Draw(atlas);
}

void Presenter::DrawWorld(const CameraPass& pass) {
  LayOut();
  const Object& eye = pass.camera->Self();
  byDistance.clear();
  for (const Ref<Canvas>& canvas : Canvases()) {
    if (!canvas->IsInWorld() || !pass.camera->Sees(canvas->Self().layer)) continue;
    const float distance = glm::dot(canvas->Self().Position() - eye.Position(), eye.Forward());
    // Measured along the view, so canvases behind the eye or before the near plane drop out.
    if (distance > pass.camera->nearClip) byDistance.emplace_back(distance, canvas.Get());
  }
  if (byDistance.empty()) return;
  // Farthest first, so that nearer canvases are painted over them.
  std::ranges::sort(byDistance, std::greater());

  Rebuild(world, [&] {
    for (const auto& [distance, canvas] : byDistance) {
      const Object& object = canvas->Self();
      const Quat facing = canvas->IsBillboard() ? eye.Rotation() : object.Rotation();
      const Mat4 toClip = pass.viewProjection * Compose(object.Position(), facing, object.WorldScale());
      Painter painter(atlas, world, {toClip, DensityOf(toClip, pass.size), false});
      canvas->Tree().Paint(painter);
    }
  });
  world.Draw(atlas);
}

}  // namespace Korvan::Ui
