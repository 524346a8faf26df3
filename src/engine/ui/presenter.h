#pragma once

#include "engine/render/drawing.h"
#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"

namespace Korvan::Ui {

// Draws the canvases. The screen's polygons stay on the GPU until one of them changes.
class Presenter {
 public:
  void DrawScreen();
  void DrawWorld(const CameraPass& pass);

 private:
  template <class Paint>
  void Rebuild(DrawList& list, Paint paint);

  Atlas atlas;
  DrawList screen, world;
  std::uint64_t paintedVersion = 0;
  int paintedGeneration = 0;
  std::vector<std::pair<float, const Canvas*>> byDistance;
};

}  // namespace Korvan::Ui
