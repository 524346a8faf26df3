#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_buffer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"

namespace Korvan {

// Draws sprites, lines and particles: those that cover from far to near, then those that add by picture.
class Quads {
 public:
  void Draw(const View& view);

 private:
  struct Style {
    bool throughWalls, additive;
    Texture* texture;
    bool operator==(const Style&) const = default;
  };
  struct Quad {
    Style style;
    float distance;
    std::array<WorldVertex, 4> corners;
  };

  void Add(const View& view, const SpriteRenderer& renderer);
  void Add(const View& view, const LineRenderer& line);
  void Add(const View& view, const ParticleEmitter& emitter);
  // `right` and `up` reach from the middle to the edges.
  void AddQuad(const View& view, Style style, Vec3 middle, Vec3 right, Vec3 up, Color leftColor,
               Color rightColor);

  std::vector<Quad> quads;
  MeshBuffer buffer;
  Gl::Geometry geometry;
  Gl::Program program{"sprite"};
  Shared<Sprite> white = Sprite::FromPixels({1, 1, {255, 255, 255, 255}});
};

}  // namespace Korvan
