#include "engine/ui/paragraph.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <numeric>

#include "engine/core/strings.h"

namespace Korvan::Ui {
namespace {

constexpr float kUnbounded = 1e9f;
constexpr float kSlack = 0.01f;

UScriptCode ScriptOf(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(character), &status);
}

HanStyle HanStyleOf(std::u32string_view text) {
  for (const char32_t character : text) {
    if (character < 0x1100) continue;
    const UScriptCode script = ScriptOf(character);
    if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) return HanStyle::Japanese;
    if (script == USCRIPT_HANGUL) return HanStyle::Korean;
  }
  return HanStyle::Chinese;
}

bool IsInvisible(char32_t character) {
  return character == '\n' ||
         u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Thai has no blanks between its words, so its breaks come from ICU's dictionary.
UBreakIterator* LineBreaker() {
  static const std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* opened = ubrk_open(UBRK_LINE, "en@lb=strict", nullptr, 0, &status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("no line breaker: ") + u_errorName(status));
    return std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)>(opened, ubrk_close);
  }();
  return breaker.get();
}

}  // namespace

void Paragraph::Shape(std::string_view text, Font font, bool rich) {
  content.Parse(text, rich);
  breaks.clear();
  fitted = measured = {};
  ShapeRuns(font);

  pens.assign(Length() + 1, 0);
  for (const Glyph& glyph : glyphs) pens[glyph.character + 1] += glyph.advance;
  std::partial_sum(pens.begin(), pens.end(), pens.begin());

  fontSize = 1;
  BreakLines(kUnbounded);
  naturalWidth = Width();
}

// Shapes each stretch of characters that share a face.
void Paragraph::ShapeRuns(Font font) {
  glyphs.clear();
  missing.clear();
  const HanStyle han = HanStyleOf(content.characters);
  const auto faceAt = [&](int index) -> Face* {
    const char32_t character = content.characters[index];
    const Style& style = content.styles[index];
    if (style.icon) return &Fonts::Icons();
    if (IsInvisible(character)) return nullptr;
    const Font weighted = style.bold && font == Font::Body ? Font::Bold : font;
    if (Face* face = Fonts::FaceFor(character, weighted, han)) return face;
    AppendCharacter(missing, character);
    return &Fonts::Primary(weighted);
  };

  Face* running = nullptr;
  for (int begin = 0, index = 0; index <= Length(); ++index) {
    Face* face = index < Length() ? faceAt(index) : nullptr;
    if (face == running) continue;
    if (running) Fonts::Shape(*running, content.characters, begin, index, glyphs);
    running = face;
    begin = index;
  }
  for (Glyph& glyph : glyphs) {
    if (content.styles[glyph.character].icon) glyph.offset.y += kMiddle - Fonts::IconMiddle();
  }
}

void Paragraph::FindBreaks() {
  // One unit a character keeps the indices alike; what lies beyond 16 bits breaks as an ideograph does.
  static std::u16string units;
  units.clear();
  for (const char32_t character : content.characters) {
    units += character > 0xFFFF ? u'\u4E00' : static_cast<char16_t>(character);
  }
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* breaker = LineBreaker();
  ubrk_setText(breaker, units.data(), Length(), &status);
  breaks.assign(Length() + 1, false);
  for (int at = ubrk_next(breaker); at != UBRK_DONE && at < Length(); at = ubrk_next(breaker)) {
    // Korean reads better broken between words than between syllables.
    breaks[at] = ScriptOf(units[at - 1]) != USCRIPT_HANGUL || ScriptOf(units[at]) != USCRIPT_HANGUL;
  }
}

float Paragraph::InkWidth(int begin, int end) const {
  while (end > begin && content.characters[end - 1] == ' ') --end;
  return pens[end] - pens[begin];
}

bool Paragraph::BreakLines(float width) {
  lines.clear();
  bool wordsWhole = true;
  int begin = 0;
  const auto endLine = [&](int end, int next) {
    lines.push_back({begin, end, InkWidth(begin, end)});
    begin = next;
  };
  for (int index = 0; index < Length(); ++index) {
    const char32_t character = content.characters[index];
    if (character == '\n') {
      endLine(index, index + 1);
    } else if (character != ' ' && index > begin && pens[index + 1] > pens[index] &&
               pens[index + 1] - pens[begin] > width) {
      if (breaks.empty()) FindBreaks();
      int at = index;
      while (at > begin && !breaks[at]) --at;
      wordsWhole &= at > begin;
      if (at == begin) at = index;
      endLine(at, at);
    }
  }
  endLine(Length(), Length());
  return wordsWhole;
}

float Paragraph::Width() const { return std::ranges::max(lines, {}, &Line::width).width * fontSize; }

bool Paragraph::TrySize(const Room& room, float size) {
  fontSize = size;
  const bool wordsWhole = BreakLines(room.wrap ? (room.size.x + kSlack) / size : kUnbounded);
  // The leading above the first line and below the last may stick out.
  const float inkHeight = Height() - (kLineHeight - 1) * size;
  overflows = Length() > 0 && (Width() > room.size.x + 2 * kSlack || inkHeight > room.size.y + kSlack);
  return wordsWhole && !overflows;
}

void Paragraph::Fit(const Room& room) {
  if (std::exchange(fitted, room) == room) return;
  // Whole steps keep the sizes few, and so the glyph atlas small.
  const float least = std::max(1.f, std::min(room.minFontSize, room.fontSize));
  float size = std::max(least, room.fontSize);
  while (!TrySize(room, size) && size > least) size = std::max(least, size - std::ceil(size / 24));
}

float Paragraph::HeightIn(Room room) {
  room.size.y = kUnbounded;
  if (std::exchange(measured, room) != room) {
    Fit(room);
    measuredHeight = std::max(Height(), kLineHeight * room.fontSize);
  }
  return measuredHeight;
}

}  // namespace Korvan::Ui
