#pragma once

#include "engine/ui/fonts.h"
#include "engine/ui/line_breaks.h"
#include "engine/ui/markup.h"

namespace Korvan::Ui {

// A text shaped once, in ems, and broken into lines for whatever room it is given. Needs no GL context.
class Paragraph {
 public:
  static constexpr float kLineHeight = 1.25f;
  // Half the height of a capital: lines are centred on these.
  static constexpr float kMiddle = 0.355f;

  struct Line {
    int begin, end;
    // Without the blanks at its end.
    float width;
  };
  struct Room {
    Vec2 size{-1};
    float fontSize = 0, minFontSize = 0;
    bool wrap = false;
    bool operator==(const Room&) const = default;
  };

  void Shape(std::string_view text, Font font, bool rich);
  // Breaks the lines at the largest font size that fits.
  void Fit(const Room& room);
  // The height that it would like, given the room's width.
  float HeightIn(Room room);

  const StyledText& Content() const { return content; }
  const std::vector<Glyph>& Glyphs() const { return glyphs; }
  const std::string& Missing() const { return missing; }
  // Where a character starts, as if all were on one line.
  float PenAt(int character) const { return pens[character]; }
  float NaturalWidth() const { return naturalWidth; }

  // These are as of the last Fit.
  const std::vector<Line>& Lines() const { return lines; }
  float FontSize() const { return fontSize; }
  bool Overflows() const { return overflows; }
  // Whether a line breaks inside a word, or a wrapped line holds a single character.
  bool SplitsWord() const { return splitsWord; }
  bool LeavesLoneCharacter() const { return leavesLoneCharacter; }
  float Width() const;
  float Height() const { return static_cast<float>(lines.size()) * kLineHeight * fontSize; }

 private:
  int Length() const { return static_cast<int>(content.characters.size()); }
  void ShapeRuns(Font font);
  void FindBreaks();
  float InkWidth(int begin, int end) const;
  // Gives false if it had to split a word or leave a character alone.
  bool BreakLines(float width);
  // Where the line from `begin` ends, given that the character at `index` no longer fits.
  int BreakBefore(int begin, int index);
  bool IsLone(int begin, int end) const;
  void MendLastLine(std::size_t first, float width);
  bool TrySize(const Room& room, float size);

  StyledText content;
  std::vector<Glyph> glyphs;
  std::vector<float> pens;
  // Whether a line may start at each character; found only once a line is too long.
  std::vector<Break> breaks;
  std::string missing;
  float naturalWidth = 0;

  std::vector<Line> lines;
  Room fitted, measured;
  float measuredHeight = 0;
  float fontSize = 0;
  bool overflows = false;
  bool splitsWord = false, leavesLoneCharacter = false;
};

}  // namespace Korvan::Ui
