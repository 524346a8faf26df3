#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

// The font libraries stay behind this header. Lengths are in ems unless they say pixels.
namespace Korvan::Ui {

class Face;

// Chinese characters are drawn differently in each of these.
enum class HanStyle { Chinese, Japanese, Korean };

struct Glyph {
  Face* face;
  std::uint32_t id;
  // The index of the first character that it stands for.
  int character;
  float advance;
  // From that character's pen position.
  Vec2 offset;
};

// Coverage, the top row first.
struct Bitmap {
  glm::ivec2 size{0};
  // From the pen to the top left corner, y up.
  glm::ivec2 bearing{0};
  std::vector<std::uint8_t> pixels;
};

namespace Fonts {

// The theme's font if it has the character, else a fallback. Null when no installed font has it.
Face* FaceFor(char32_t character, Font font, HanStyle han);
Face& Primary(Font font);
Face& Icons();
// 0 for an unknown name.
char32_t IconCharacter(std::string_view name);
// How far an icon's middle lies above its baseline.
float IconMiddle();

bool Has(const Face& face, char32_t character);
std::uint32_t GlyphId(const Face& face, char32_t character);
int Id(const Face& face);
// Appends the glyphs of text[begin, end).
void Shape(Face& face, std::span<const char32_t> text, int begin, int end, std::vector<Glyph>& glyphs);
// `shift` moves it right by a part of a pixel, and `outline` grows it on every side.
Bitmap Rasterize(Face& face, std::uint32_t glyph, float pixels, float shift, float outline);

}  // namespace Fonts
}  // namespace Korvan::Ui
