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
  // Draws the geometry in every way that a quad is drawn.
  void Rehearse(const Gl::Geometry& polygons);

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

  void Use(const Style& style);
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
  // More than one texel, so that it has mipmaps and the driver treats it as it does any sprite.
  Shared<Sprite> white = Sprite::FromPixels({2, 2, std::vector<std::uint8_t>(16, 255)});
};

}  // namespace Korvan
