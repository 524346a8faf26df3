#pragma once

#include <memory>
#include <vector>

#include "engine/render/batches.h"
#include "engine/render/outlines.h"
#include "engine/render/quads.h"
#include "engine/render/sky_dome.h"

namespace Korvan {

// Runs the passes of a frame. It lives as long as the GL context.
class Painter {
 public:
  explicit Painter(bool hasGpu);
  // The cameras and then the overlay, into a framebuffer of the screen's size.
  void Paint(unsigned framebuffer);
  bool HasGpu() const { return hasGpu; }
  bool ShowedWorld() const { return onScreen; }

 private:
  void PaintCamera(Camera& camera, Gl::Target& target, bool first);
  const ShadowMap* CastShadows(Camera& camera, const View& view);
  std::shared_ptr<ShadowMap> FreeShadowMap();
  void Rehearse(const View& view, const Lighting& lighting);
  void Filter(const Material& filter, Gl::Target& target, int samples);
  // Covers the bound target with a picture, through the program in use.
  void Cover(const Gl::Image& picture);

  std::vector<Ref<Camera>> cameras;
  Batches batches;
  SkyDome sky;
  Outlines outlines;
  Quads quads;
  // They are large, so the next scene's cameras take them over.
  std::vector<std::shared_ptr<ShadowMap>> shadowMaps;
  Gl::Target screen;
  // One for each filter of a frame, since their sizes differ.
  std::vector<Gl::Target> spares;
  std::size_t sparesUsed = 0;
  // Without one, multisampling triples the cost of a frame, so the screen's edges are smoothed afterwards.
  bool hasGpu;
  bool onScreen = false;
  int rehearsedQuality = -1;
  Gl::Geometry cover;
  Gl::Program present{"present"};
  Gl::Program presentSmoothed{"present", "#define SMOOTH"};
  OrderedMap<std::string, Gl::Program> filters;
};

}  // namespace Korvan
