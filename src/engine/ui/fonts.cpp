/*
 * Finds installed fonts with fontconfig, shapes text with HarfBuzz and draws glyphs with FreeType.
 * A single Library, built at its first use, owns the handles, the faces and the caches of earlier
 * lookups, and the functions in Fonts work through it. A face is made once for each file and index
 * and stays until the program ends, so glyphs and caches can hold plain pointers to it. The
 * shaping buffer and the caches are shared without a lock, so calls must not overlap.
 */
#include "engine/ui/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/content/theme.h"
#include "engine/core/strings.h"

namespace Korvan::Ui {
namespace {

// The deleter is a captureless lambda that calls the library's own release function. It isn't run
// for a null pointer.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

// HarfBuzz gives whole numbers at this scale, and dividing by it gives ems: an advance of 2048 is
// 0.5 em.
constexpr int kUnitsPerEm = 4096;
// FreeType counts lengths in 64ths of a pixel.
constexpr float kFixedPoint = 64;

}  // namespace

// One font file and index, opened for shaping at once and for drawing only when needed. It owns
// its HarfBuzz font and can't be copied, so the map builds it in place.
class Face {
 public:
  Face(std::string file, int index, int id) : file(std::move(file)), index(index), id(id) {
    hb_blob_t* blob = hb_blob_create_from_file(this->file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    font = hb_font_create(face);
    // The font holds a reference to the face, and the face one to the blob. Dropping ours here
    // leaves the font as the only owner, so destroying it frees all three.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_font_set_scale(font, kUnitsPerEm, kUnitsPerEm);
  }
  Face(const Face&) = delete;
  ~Face() { hb_font_destroy(font); }

  std::string file;
  int index;
  int id;
  hb_font_t* font;
  // Opened at the first draw, and closed with the library.
  FT_Face outlines = nullptr;
};

namespace {

class Library {
 public:
  static Library& Get() {
    static Library library;
    return library;
  }

  // The upright face of a family, or null.
  Face* Family(const std::string& family, bool bold) {
    // A new key starts as null and stays so if nothing is found, so a missing family is also
    // searched for only once.
    const auto [known, isNew] = families.try_emplace({family, bold});
    if (isNew) {
      const Pattern pattern = Upright(bold);
      FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
      known->second = FirstListed(*pattern);
    }
    return known->second;
  }

  // Any face that has the character, or null.
  Face* Covering(char32_t character) {
    const auto [known, isNew] = coverers.try_emplace(character);
    if (isNew) {
      const Pattern pattern = Upright(false);
      const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
      FcCharSetAddChar(characters.get(), character);
      // Listing then keeps only the fonts whose character set includes this one.
      FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
      known->second = FirstListed(*pattern);
    }
    return known->second;
  }

  // Gives a usable face or throws, so callers needn't check. Any face with an A stands in for a
  // theme font that isn't installed.
  Face& Themed(const char* name, bool bold) {
    const std::string family = Theme::Value("font")[name].AsString();
    if (Face* face = Family(family, bold)) return *face;
    Log::Warning("The font \"{}\" is not installed", family);
    if (Face* face = Covering('A')) return *face;
    throw std::runtime_error("no usable font is installed");
  }

  // Keeps the opened outlines in the face, so a file is opened once. FreeType closes them along
  // with itself, which is why Face doesn't release them.
  FT_Face Outlines(Face& face) {
    if (!face.outlines && FT_New_Face(freeType.get(), face.file.c_str(), face.index, &face.outlines) != 0) {
      throw std::runtime_error("can't read the font " + face.file);
    }
    return face.outlines;
  }

  const Owned<FT_LibraryRec_, FT_Done_FreeType> freeType{StartFreeType()};
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};

 private:
  using Pattern = Owned<FcPattern, FcPatternDestroy>;

  static FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType won't start");
    return library;
  }

  // These properties must match exactly, since the pattern is used for listing. Asking for
  // outlines leaves out bitmap fonts, which can't be scaled or stroked.
  static Pattern Upright(bool bold) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    return pattern;
  }

  // Listing gives exact matches only, where FcFontMatch would substitute the desktop's favourites.
  Face* FirstListed(FcPattern& pattern) {
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), &pattern, wanted.get()));
    for (const FcPattern* font : std::span(found->fonts, found->nfont)) {
      FcChar8* name = nullptr;
      int index = 0;
      // The index stays 0 if the pattern doesn't give one.
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      if (FcPatternGetString(font, FC_FILE, 0, &name) != FcResultMatch) continue;
      const std::string file = reinterpret_cast<const char*>(name);
      // HarfBuzz can't read web fonts.
      if (!file.ends_with(".ttf") && !file.ends_with(".otf") && !file.ends_with(".ttc")) continue;
      // Families and characters that lead to the same file and index share one Face. The id is the
      // number of faces before it is added: 0, 1, 2 and so on. A std::map never moves its entries,
      // so the address stays good as more are added.
      return &faces.try_emplace({file, index}, file, index, static_cast<int>(faces.size())).first->second;
    }
    return nullptr;
  }

  Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
  std::map<std::pair<std::string, int>, Face> faces;
  std::map<std::pair<std::string, bool>, Face*> families;
  std::map<char32_t, Face*> coverers;
};

// Lines such as `"account-box": F006,`.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
  const std::string path = Theme::Value("font")["iconNames"].AsString();
  std::ifstream file(path);
  if (!file) throw DataError("can't read the icon names in " + path);
  std::map<std::string, char32_t, std::less<>> names;
  for (std::string line; std::getline(file, line);) {
    // An indented `"account-box": F006,` splits at its quotes into the indent, the name and `:
    // F006,`. Reading hex after the colon and space stops at the comma and gives 0xF006. Lines of
    // another form, such as a lone brace, are skipped.
    const std::vector<std::string> parts = Split(line, '"');
    if (parts.size() == 3 && parts[2].starts_with(": ")) {
      names[parts[1]] = static_cast<char32_t>(std::strtoul(parts[2].c_str() + 2, nullptr, 16));
    }
  }
  return names;
}

FT_Pos Fixed(float pixels) { return RoundToInt(pixels * kFixedPoint); }

// Replaces the glyph by its outer border, grown by this many pixels, and frees the old one. The
// caller's pointer is updated, so it still has exactly one glyph to release. If no stroker can be
// made, the glyph stays as it was.
void Stroke(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library::Get().freeType.get(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

namespace Fonts {

// The value of Font is the index, so the entries must keep the order of that enum. All three are
// looked up at the first call, and a later change of the theme doesn't reach them.
Face& Primary(Font font) {
  static Face* const faces[] = {&Library::Get().Themed("body", false), &Library::Get().Themed("body", true),
                                &Library::Get().Themed("heading", true)};
  return *faces[static_cast<int>(font)];
}

Face& Icons() {
  static Face& face = Library::Get().Themed("icons", false);
  return face;
}

// Tries the theme's font, then the fallbacks in their listed order, then the family for the Han
// style, and last any installed face. A fallback that has a Chinese character therefore wins over
// the style's family. The theme must list one Han family per style, in the order of HanStyle, or
// at() throws.
Face* FaceFor(char32_t character, Font font, HanStyle han) {
  if (Has(Primary(font), character)) return &Primary(font);
  static const auto fallbacks = Theme::Get<std::vector<std::string>>("font.fallbacks");
  static const auto hanFamilies = Theme::Get<std::vector<std::string>>("font.han");

  const auto ifItHas = [&](const std::string& family) {
    // Every font but Body asks for bold, and a family without an installed bold face is passed
    // over here.
    Face* face = Library::Get().Family(family, font != Font::Body);
    return face && Has(*face, character) ? face : nullptr;
  };
  for (const std::string& family : fallbacks) {
    if (Face* face = ifItHas(family)) return face;
  }
  if (Face* face = ifItHas(hanFamilies.at(static_cast<int>(han)))) return face;
  return Library::Get().Covering(character);
}

char32_t IconCharacter(std::string_view name) {
  static const auto names = ReadIconNames();
  const auto found = names.find(name);
  return found == names.end() ? 0 : found->second;
}

// The descender is negative below the baseline, so half the sum is the middle. With 3584 and -512
// that is 1536 units, or 0.375 em.
float IconMiddle() {
  hb_font_extents_t extents{};
  hb_font_get_h_extents(Icons().font, &extents);
  return static_cast<float>(extents.ascender + extents.descender) / 2 / kUnitsPerEm;
}

// Glyph 0 is a font's sign for a missing character, so it can also mean that there is none.
std::uint32_t GlyphId(const Face& face, char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(face.font, character, &glyph) ? glyph : 0;
}

bool Has(const Face& face, char32_t character) { return GlyphId(face, character) != 0; }
int Id(const Face& face) { return face.id; }

void Shape(Face& face, std::span<const char32_t> text, int begin, int end, std::vector<Glyph>& glyphs) {
  hb_buffer_t* buffer = Library::Get().buffer.get();
  hb_buffer_clear_contents(buffer);
  // HarfBuzz gets the whole text and the range within it. It can then take the neighbours into
  // account, and the clusters it returns are indices into the whole text, as Glyph::character
  // needs.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), begin, end - begin);
  // Guessing fills in only what is still unset, so the direction has to come first to hold for
  // every script.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  // A caret must be able to stand between an f and an i.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(face.font, buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  int pen = 0;
  for (unsigned i = 0; i < count; ++i) {
    // The pen starts again at each cluster, because an offset counts from its own character. If a
    // letter advances by 2048 and its accent has an offset of -1024, the accent lies at (2048 -
    // 1024) / 4096 = 0.25 em from the letter's pen position.
    if (i > 0 && infos[i].cluster != infos[i - 1].cluster) pen = 0;
    glyphs.push_back({&face, infos[i].codepoint, static_cast<int>(infos[i].cluster),
                      static_cast<float>(positions[i].x_advance) / kUnitsPerEm,
                      Vec2(pen + positions[i].x_offset, positions[i].y_offset) / float{kUnitsPerEm}});
    pen += positions[i].x_advance;
  }
}

// Gives an empty bitmap if FreeType can't size, load, copy or render the glyph.
Bitmap Rasterize(Face& face, std::uint32_t id, float pixels, float shift, float outline) {
  const FT_Face outlines = Library::Get().Outlines(face);
  // Light hinting sharpens horizontal strokes and leaves widths alone; it would bend an icon.
  const int hinting = &face == &Icons() ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  FT_Glyph glyph = nullptr;
  // At 72 dots per inch a point is a pixel, so `pixels` is the size of an em.
  if (FT_Set_Char_Size(outlines, 0, Fixed(pixels), 72, 72) != 0 ||
      FT_Load_Glyph(outlines, id, FT_LOAD_NO_BITMAP | hinting) != 0 ||
      FT_Get_Glyph(outlines->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) Stroke(glyph, outline);

  Bitmap bitmap;
  const FT_Vector origin{Fixed(shift), 0};
  // On success this frees the outline and puts a bitmap glyph in its place; on failure the outline
  // remains. Either way one glyph is left to release below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    bitmap = {{drawn.bitmap.width, drawn.bitmap.rows}, {drawn.left, drawn.top}};
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
    // Rows lie `pitch` bytes apart, which can be more than the width. Copying them one by one
    // leaves the padding out.
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
      std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, bitmap.size.x,
                  std::back_inserter(bitmap.pixels));
    }
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace Fonts
}  // namespace Korvan::Ui
