#pragma once

#include <optional>

#include "engine/render/mesh_buffer.h"
#include "engine/render/view.h"

namespace Korvan {

// The sky as coloured triangles, so that a pixel of it costs no more than a plain fill.
class SkyDome {
 public:
  // Fills what nothing has been drawn over yet.
  void Draw(const View& view);

 private:
  struct Built {
    Color zenith, horizon, halo, clouds, sun, haze;
    Vec3 towardsSun;
    int stars;
    bool operator==(const Built&) const = default;
  };

  void Build(const Built& sky);
  void AddGradient(const Built& sky);
  void AddClouds(const Built& sky);
  void AddDisc(Vec3 direction, float radius, Color middle, Color rim, int sides);

  std::optional<Built> built;
  MeshBuffer buffer;
  Gl::Geometry geometry;
  Gl::Program program{"sky"};
};

}  // namespace Korvan
