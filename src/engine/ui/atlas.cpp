/*
 * Draws glyphs and rounded corners on first use and packs them into one texture. Both slot methods
 * squeeze their arguments into a 64-bit key and pass it to Find, which draws and stores whatever
 * is not there yet. A bitmap that finds no room marks the atlas full, and new keys then get empty
 * slots until Renew clears everything and raises the generation.
 */
#include "engine/ui/atlas.h"

#include <algorithm>

namespace Korvan::Ui {
namespace {

// Lengths are cached by the quarter pixel, in 13 bits.
std::uint64_t Quantize(float& pixels) {
  // Clamping keeps a length within its 13 bits of a key. The argument is rounded as well, 13.3
  // pixels to 53 quarters or 13.25, so that what is drawn matches the key.
  const int quarters = std::clamp(RoundToInt(pixels * 4), 0, 8191);
  pixels = static_cast<float>(quarters) / 4;
  return quarters;
}

Bitmap DrawCorner(const Outline& outline) {
  const int outside = static_cast<int>(std::ceil(outline.blur)) + 1;
  const int inside = static_cast<int>(std::ceil(std::max(outline.radius, outline.border) + outline.blur)) + 2;
  Bitmap bitmap{glm::ivec2(outside + inside), glm::ivec2(outside)};
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // The depth is how far the pixel's centre lies inside the rounded edge. Beside the straight
      // part and without blur, the first pixel inside has 0.5, full coverage, and the first
      // outside has -0.5, none.
      const Vec2 toCenter = outline.radius - (Vec2(x - outside, y - outside) + 0.5f);
      const float depth = outline.radius - glm::length(glm::max(toCenter, 0.f)) -
                          std::min(std::max(toCenter.x, toCenter.y), 0.f);
      float coverage =
          outline.blur > 0 ? glm::smoothstep(-outline.blur, outline.blur, depth) : Clamp01(depth + 0.5f);
      if (outline.border > 0) coverage -= Clamp01(depth - outline.border + 0.5f);
      bitmap.pixels.push_back(static_cast<std::uint8_t>(RoundToInt(Clamp01(coverage) * 255)));
    }
  }
  return bitmap;
}

}  // namespace

bool Atlas::Renew() {
  if (image && !full) return false;
  if (!image) image = Gl::Image(Gl::Size(kSize), Gl::Format::Red);
  slots.clear();
  cursor = {};
  shelfHeight = 0;
  full = false;
  ++generation;
  // Has to be stored first: inside its rim it covers texels 1 and 2 both ways, and Solid() is the
  // point where those four meet.
  Store({{2, 2}, {}, {255, 255, 255, 255}});
  return true;
}

const Atlas::Slot& Atlas::GlyphSlot(Face& face, std::uint32_t glyph, float size, float shift, float outline) {
  // The lowest bit is 0 here and 1 for corners, which keeps the two kinds apart. The shift has the
  // three bits above it, enough for 1.75 pixels.
  const std::uint64_t key = static_cast<std::uint64_t>(Fonts::Id(face)) << 46 |
                            std::uint64_t{glyph & 0xFFFF} << 30 | Quantize(size) << 17 |
                            Quantize(outline) << 4 | Quantize(shift) << 1;
  return Find(key, [&] { return Fonts::Rasterize(face, glyph, size, shift, outline); });
}

const Atlas::Slot& Atlas::CornerSlot(const Outline& outline) {
  Outline even = outline;
  const std::uint64_t key =
      Quantize(even.radius) << 27 | Quantize(even.border) << 14 | Quantize(even.blur) << 1 | 1;
  return Find(key, [&] { return DrawCorner(even); });
}

template <class Draw>
const Atlas::Slot& Atlas::Find(std::uint64_t key, Draw draw) {
  const auto [entry, isNew] = slots.try_emplace(key);
  if (isNew) entry->second = Store(draw());
  return entry->second;
}

Atlas::Slot Atlas::Store(const Bitmap& bitmap) {
  // A clear rim keeps neighbours from bleeding in.
  const glm::ivec2 rimmed = bitmap.size + 2;
  // What could never fit does not mark the atlas full, since starting afresh would not help it.
  if (bitmap.pixels.empty() || rimmed.x > kSize || rimmed.y > kSize) return {};
  if (cursor.x + rimmed.x > kSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  full |= cursor.y + rimmed.y > kSize;
  if (full) return {};

  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rimmed.x) * rimmed.y);
  for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(bitmap.pixels.begin() + row * bitmap.size.x, bitmap.size.x,
                pixels.begin() + (row + 1) * rimmed.x + 1);
  }
  image.Update(cursor, rimmed, pixels.data());

  const Slot slot{Vec2(cursor + 1), Vec2(bitmap.size), Vec2(bitmap.bearing)};
  cursor.x += rimmed.x;
  shelfHeight = std::max(shelfHeight, rimmed.y);
  return slot;
}

}  // namespace Korvan::Ui
