#pragma once

#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/ui/fonts.h"

namespace Korvan::Ui {

// A rectangle with rounded corners: solid, or only its border, or blurred for a shadow.
struct Outline {
  float radius = 0;
  float border = 0;
  float blur = 0;
};

// Every glyph and every corner of a shape, as coverage in one texture, so that they share a draw call.
// All lengths are pixels. Needs the GL context.
class Atlas {
 public:
  static constexpr int kSize = 2048;

  struct Slot {
    // Its top left corner in the texture.
    Vec2 corner{0};
    Vec2 size{0};
    // Of a glyph: from the pen to the top left. Of a corner: how far it reaches outside the shape.
    Vec2 bearing{0};
  };

  // Starts afresh if it ran out of room or lost its context. Gives whether it did.
  bool Renew();
  // Changes when earlier slots are no longer good.
  int Generation() const { return generation; }
  void Bind() const { image.Bind(); }

  // The texel that is always fully covered.
  static Vec2 Solid() { return Vec2(2); }
  const Slot& GlyphSlot(Face& face, std::uint32_t glyph, float size, float shift, float outline);
  // A shape's top left corner. Its last row and column are what the straight edges look like.
  const Slot& CornerSlot(const Outline& outline);

 private:
  template <class Draw>
  const Slot& Find(std::uint64_t key, Draw draw);
  Slot Store(const Bitmap& bitmap);

  Gl::Image image;
  std::unordered_map<std::uint64_t, Slot> slots;
  // Slots fill shelves from left to right.
  glm::ivec2 cursor{0};
  int shelfHeight = 0;
  bool full = false;
  int generation = 0;
};

}  // namespace Korvan::Ui
