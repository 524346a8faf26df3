#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/tree.h"

namespace Korvan::Ui {

// From the top to the bottom of a shape, or from its left to its right.
struct Gradient {
  Color from, to;
  bool sideways = false;
};

// The side of a line that `normal` points to.
struct HalfPlane {
  Vec2 normal{0};
  float distance = 0;
};

// Turns shapes, glyphs and pictures into clipped polygons. Masks are cut here and not by the GPU, so they
// cost no draw calls. Positions are in the current node's own units.
class Painter {
 public:
  struct Surface {
    // From the nodes' transforms to clip space.
    Mat4 toClip;
    // Pixels a unit at which glyphs and corners are drawn for a node of scale 1.
    float density;
    // The nodes' transforms give whole-screen pixels, which edges and baselines can snap to.
    bool isScreen;
  };

  Painter(Atlas& atlas, DrawList& list, const Surface& surface)
      : atlas(atlas), list(list), surface(surface) {}

  // Gives false when nothing of the node can show.
  bool Enter(const Node& entered);
  // Keeps only what lies inside both, until the next call.
  void Cut(HalfPlane first = {}, HalfPlane second = {}) { cuts = {first, second}; }

  // A hollow shape leaves out the middle, which something else will cover.
  void DrawShape(Box2 box, Outline outline, const Gradient& gradient, bool hollow = false);
  void DrawGlyph(Face& face, std::uint32_t glyph, Vec2 pen, float size, float outline, Color color);
  // `border` is the nine-slice margins in the texture's units: left, top, right, bottom.
  void DrawPicture(Box2 box, const Shared<Texture>& texture, Vec4 border, Color color);

 private:
  struct Fill {
    Gradient gradient;
    Box2 over;
    Ink ink;
  };
  // The lines that cut a box into nine, and the texture coordinates on them.
  struct Slices {
    std::array<Vec2, 4> at, uv;
  };

  Vec2 Snapped(Vec2 point) const;
  Color Styled(Color color) const;
  void DrawSlices(const Slices& slices, const Fill& fill, bool hollow);
  void DrawQuad(const Box2& box, const Box2& uv, const Fill& fill);

  Atlas& atlas;
  DrawList& list;
  Surface surface;
  const Node* node = nullptr;
  float density = 1;
  bool snaps = false;
  std::array<HalfPlane, 2> cuts;
};

}  // namespace Korvan::Ui
