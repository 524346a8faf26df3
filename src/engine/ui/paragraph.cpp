/*
 * Turns a text into glyphs once, in ems, and then breaks it into lines as often as rooms and font
 * sizes change. Shape must come first: it fills `pens`, running sums of the glyphs' advances, from
 * which later steps take widths by subtraction. Fit calls TrySize with smaller and smaller sizes,
 * and each try runs BreakLines on the room's width divided by the size. Lines, font size and flags
 * are those of the last try, and HeightIn runs Fit too, so it replaces them.
 */
#include "engine/ui/paragraph.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <numeric>

#include "engine/core/strings.h"
#include "engine/ui/line_breaks.h"

namespace Korvan::Ui {
namespace {

constexpr float kUnbounded = 1e9f;
constexpr float kSlack = 0.01f;

UScriptCode ScriptOf(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(character), &status);
}

// The first kana or Hangul decides for the whole text, and Han characters alone give Chinese.
// Neither script has characters below 0x1100, so Latin text skips the lookup.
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

// Letters, digits, symbols and icons: what a reader sees as a character on its own.
bool Counts(char32_t character, const Style& style) {
  if (style.icon) return true;
  switch (u_charType(static_cast<UChar32>(character))) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION: return false;
    default: return true;
  }
}

}  // namespace

void Paragraph::Shape(std::string_view text, Font font, bool rich) {
  content.Parse(text, rich);
  breaks.clear();
  // Forgets the rooms, or a Fit for the same room would return early and keep the old text's
  // lines.
  fitted = measured = {};
  ShapeRuns(font);

  // Each advance goes one slot past its character, so after summing, pens[i] is where character i
  // starts and the last entry is the full width: advances 0.5 and 0.6 give 0, 0.5, 1.1. A
  // character without a glyph gets no width.
  pens.assign(Length() + 1, 0);
  for (const Glyph& glyph : glyphs) pens[glyph.character + 1] += glyph.advance;
  std::partial_sum(pens.begin(), pens.end(), pens.begin());

  // At size 1, Width gives ems, which is what `naturalWidth` holds.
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
  // Goes one step past the end, where the null face closes the last run. Invisible characters also
  // have a null face, so they end a run and get no glyphs.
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
  const std::vector<Break>& found = LineBreaks(content.characters);
  breaks.assign(found.begin(), found.end());
}

float Paragraph::InkWidth(int begin, int end) const {
  while (end > begin && content.characters[end - 1] == ' ') --end;
  return pens[end] - pens[begin];
}

// `width` is in ems. With characters of 1 em and a width of 5, "aaa bbb" overflows at index 5 and
// breaks before index 4, which leaves "aaa" with a width of 3, its blank not counted.
bool Paragraph::BreakLines(float width) {
  lines.clear();
  splitsWord = leavesLoneCharacter = false;
  int begin = 0;
  std::size_t firstOfBlock = 0;
  const auto endLine = [&](int end, int next) {
    lines.push_back({begin, end, InkWidth(begin, end)});
    begin = next;
  };
  const auto endBlock = [&](int end, int next) {
    endLine(end, next);
    MendLastLine(firstOfBlock, width);
    firstOfBlock = lines.size();
  };
  for (int index = 0; index < Length(); ++index) {
    const char32_t character = content.characters[index];
    if (character == '\n') {
      endBlock(index, index + 1);
    } else if (character != ' ' && index > begin && pens[index + 1] > pens[index] &&
               pens[index + 1] - pens[begin] > width) {
      if (breaks.empty()) FindBreaks();
      const int at = BreakBefore(begin, index);
      endLine(at, at);
    }
  }
  // Runs for an empty text too, so there is at least one line, which Width relies on.
  endBlock(Length(), Length());
  return !splitsWord && !leavesLoneCharacter;
}

// Searches the whole line for a gap between words before it settles for a break inside one. The
// result lies after `begin`, so no line comes out empty.
int Paragraph::BreakBefore(int begin, int index) {
  for (const Break kind : {Break::BetweenWords, Break::InsideWord}) {
    for (int at = index; at > begin; --at) {
      if (breaks[at] != kind) continue;
      splitsWord |= kind != Break::BetweenWords;
      return at;
    }
  }
  splitsWord = true;
  return index;
}

bool Paragraph::IsLone(int begin, int end) const {
  int counted = 0;
  for (int index = begin; index < end && counted < 2; ++index) {
    counted += Counts(content.characters[index], content.styles[index]);
  }
  return counted < 2;
}

// Gives a lone character at the end of a wrapped block the last word of the line before.
void Paragraph::MendLastLine(std::size_t first, float width) {
  // A block on one line may be short. This also keeps the code below from reading `breaks` before
  // FindBreaks has filled it.
  if (lines.size() - first < 2) return;
  Line& last = lines.back();
  Line& before = lines[lines.size() - 2];
  if (IsLone(last.begin, last.end)) {
    // "big red" above "x" becomes "big" above "red x", unless that leaves the upper line lone or
    // the lower one too wide.
    int at = before.end - 1;
    while (at > before.begin && breaks[at] != Break::BetweenWords) --at;
    if (at > before.begin && !IsLone(before.begin, at) && InkWidth(at, last.end) <= width) {
      before = {before.begin, at, InkWidth(before.begin, at)};
      last = {at, last.end, InkWidth(at, last.end)};
    }
  }
  for (std::size_t line = first; line < lines.size(); ++line) {
    leavesLoneCharacter |= IsLone(lines[line].begin, lines[line].end);
  }
}

float Paragraph::Width() const { return std::ranges::max(lines, {}, &Line::width).width * fontSize; }

bool Paragraph::TrySize(const Room& room, float size) {
  fontSize = size;
  // Lines may use one slack and the overflow test below allows two, so rounding can't make a line
  // that was let in count as overflowing.
  const bool wellBroken = BreakLines(room.wrap ? (room.size.x + kSlack) / size : kUnbounded);
  // The leading above the first line and below the last may stick out.
  const float inkHeight = Height() - (kLineHeight - 1) * size;
  // Two lines at size 20 are 50 high but need only 45, as a quarter of the size is leading.
  overflows = Length() > 0 && (Width() > room.size.x + 2 * kSlack || inkHeight > room.size.y + kSlack);
  return wellBroken && !overflows;
}

void Paragraph::Fit(const Room& room) {
  if (std::exchange(fitted, room) == room) return;
  // Whole steps keep the sizes few, and so the glyph atlas small.
  const float least = std::max(1.f, std::min(room.minFontSize, room.fontSize));
  // Steps are a 24th of the size, rounded up: 50, 47, 45 and so on, then by ones from 24 down. The
  // smallest size is kept even if it doesn't fit, and `overflows` then tells.
  float size = std::max(least, room.fontSize);
  while (!TrySize(room, size) && size > least) size = std::max(least, size - std::ceil(size / 24));
}

float Paragraph::HeightIn(Room room) {
  room.size.y = kUnbounded;
  // Has its own remembered room, since a Fit to the real height in between replaces `fitted`.
  if (std::exchange(measured, room) != room) {
    Fit(room);
    measuredHeight = std::max(Height(), kLineHeight * room.fontSize);
  }
  return measuredHeight;
}

}  // namespace Korvan::Ui
