/*
 * Turns a string into placed glyphs, and draws single icons. Text, font and mark-up are shaped
 * into a Paragraph once and kept until Restyle sees a change; Fitted then fits that paragraph to a
 * box, and painting, measuring of ink, hit testing and the caret all read the result. Character
 * positions and line widths are in ems and are multiplied by the fitted font size, while boxes are
 * in local units with y upwards.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/content/theme.h"
#include "engine/core/strings.h"
#include "engine/ui/painter.h"
#include "engine/ui/paragraph.h"

namespace Korvan {
namespace {

using Ui::Paragraph;

constexpr float kCaretWidth = 2;
constexpr Color kIconShadow{0, 0, 0, 0.6f};

Color ThemeInk() {
  static const auto ink = Theme::Get<Color>("color.text");
  return ink;
}

// The left end of a line's baseline.
Vec2 LineStart(const Paragraph& paragraph, std::size_t line, const Box2& box, Vec2 align) {
  const float em = paragraph.FontSize();
  const float top = box.max.y - (box.Size().y - paragraph.Height()) * (1 - align.y);
  // A line of 3 em at size 20 is 60 wide; centred in a box of 100, it starts 20 from the left.
  return {box.min.x + (box.Size().x - paragraph.Lines()[line].width * em) * align.x,
          top - ((static_cast<float>(line) + 0.5f) * Paragraph::kLineHeight + Paragraph::kMiddle) * em};
}

}  // namespace

Text::Text() {
  static const auto bodySize = Theme::Get<float>("fontSize.body");
  size = bodySize;
  color = ThemeInk();
  blocks = false;
}

Text::~Text() = default;

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>().Field("text", &Text::text).Operation("SetText", &Text::SetText);
  type.Field("font", &Text::font).Operation("SetFont", &Text::SetFont);
  type.Field("size", &Text::size).Operation("SetSize", &Text::SetFontSize).Field("minSize", &Text::minSize);
  type.Field("align", &Text::align).Field("wrap", &Text::wrap).Field("rich", &Text::rich);
  type.Field("shadow", &Text::shadow)
      .Field("outline", &Text::outline)
      .Field("shadowColor", &Text::shadowColor);
}

std::string Text::Escape(std::string_view plain) {
  return ReplaceAll(plain, "<", "<" + std::string(Ui::kTagBreaker));
}

void Text::SetText(const std::string& value) { Restyle(text, value); }
void Text::SetFont(Font value) { Restyle(font, value); }
void Text::SetRich(bool value) { Restyle(rich, value); }

template <class T>
void Text::Restyle(T& field, const T& value) {
  // Must compare before Change overwrites the field. Only what Shape takes goes through here; size
  // and wrapping matter to fitting alone and need no new shaping.
  if (field != value) shaped = false;
  Change(field, value);
}

std::string Text::PlainText() const {
  const Ui::StyledText& content = Shaped().Content();
  std::string plain;
  bool hasIcon = false;
  for (std::size_t i = 0; i < content.characters.size(); ++i) {
    hasIcon |= content.styles[i].icon;
    if (!content.styles[i].icon) AppendCharacter(plain, content.characters[i]);
  }
  // An icon leaves the space beside it behind, so "<icon=name> 50" reads "50". Text without icons
  // keeps its own outer spaces.
  return hasIcon ? std::string(Trim(plain)) : plain;
}

// Text with a caret scrolls instead of having to fit, so these three checks report nothing for it.
bool Text::Overflows() const { return !caret && Fitted(OwnBox()).Overflows(); }
bool Text::SplitsWord() const { return !caret && Fitted(OwnBox()).SplitsWord(); }
bool Text::LeavesLoneCharacter() const { return !caret && Fitted(OwnBox()).LeavesLoneCharacter(); }
std::string Text::MissingCharacters() const { return Shaped().Missing(); }

Box2 Text::InkBox() const {
  const Box2 box = OwnBox();
  const Paragraph& fitted = Fitted(box);
  const Vec2 extent(fitted.Width(), fitted.Height());
  const Vec2 corner = box.min + (box.Size() - extent) * align.point;
  // Takes half of the extra line height off the top and the bottom, leaving one em for a single
  // line.
  const Vec2 leading(0, (Paragraph::kLineHeight - 1) / 2 * fitted.FontSize());
  return {corner + leading, corner + extent - leading};
}

void Text::SetCaret(std::optional<int> character, bool lit) {
  Change(caret, character);
  Change(caretLit, lit);
}

int Text::CharacterAt(Vec2 screenPoint) const {
  const Box2 box = OwnBox();
  const Paragraph& fitted = Fitted(box);
  // Takes the scroll off again, because LineStart gives places before scrolling.
  const Vec2 point = Rect::Of(Self())->ToLocal(screenPoint) - Scroll(box);
  // From a baseline down to the bottom edge of its row. Points above the first row or below the
  // last one fall to that row.
  const float reach = (Paragraph::kLineHeight / 2 - Paragraph::kMiddle) * fitted.FontSize();
  std::size_t row = 0;
  while (row + 1 < fitted.Lines().size() && point.y < LineStart(fitted, row, box, align.point).y - reach)
    ++row;

  const Paragraph::Line& line = fitted.Lines()[row];
  const float pen =
      fitted.PenAt(line.begin) + (point.x - LineStart(fitted, row, box, align.point).x) / fitted.FontSize();
  // A character is passed once the point lies beyond its middle: for one from 1 to 1.6 em, 1.2
  // gives the place before it and 1.4 the place after.
  int index = line.begin;
  while (index < line.end && (fitted.PenAt(index) + fitted.PenAt(index + 1)) / 2 < pen) ++index;
  return index;
}

Need Text::Measure(int axis, float width) {
  if (axis == 0) {
    // Asks for the width of the unwrapped text but accepts two ems: 3 em at size 20 gives 60, and
    // 40 at least.
    const float best = Shaped().NaturalWidth() * size;
    return {std::min(best, 2 * size), best};
  }
  const float best = Shaped().HeightIn({{width, 0}, size, minSize, wrap});
  return {best / 2, best};
}

void Text::Paint(Ui::Painter& painter, const Box2& box) {
  const Paragraph& fitted = Fitted(box);
  const float em = fitted.FontSize();
  const Vec2 scroll = Scroll(box);
  // One iterator runs on through all rows, so glyphs must come in the order of their characters.
  // Pen positions count from the start of the paragraph, hence the subtraction of the line's
  // first.
  const auto paintGlyphs = [&](Vec2 shift, float grow, const auto& colorOf) {
    auto glyph = fitted.Glyphs().begin();
    for (std::size_t row = 0; row < fitted.Lines().size(); ++row) {
      const Paragraph::Line& line = fitted.Lines()[row];
      const Vec2 start = LineStart(fitted, row, box, align.point) + scroll + shift;
      for (; glyph != fitted.Glyphs().end() && glyph->character < line.end; ++glyph) {
        const Vec2 pen = Vec2(fitted.PenAt(glyph->character) - fitted.PenAt(line.begin), 0) + glyph->offset;
        painter.DrawGlyph(*glyph->face, glyph->id, start + pen * em, em, grow, colorOf(*glyph));
      }
    }
  };

  const auto shade = [&](const Ui::Glyph&) { return shadowColor.WithAlpha(shadowColor.a * color.a); };
  // Drawn from back to front. The shadow grows by the outline's width to match the outlined
  // letters, and its alpha is multiplied by the text's so that both fade together.
  if (shadow > 0) paintGlyphs({0, -shadow}, outline, shade);
  if (outline > 0) paintGlyphs({}, outline, shade);
  paintGlyphs({}, 0, [&](const Ui::Glyph& glyph) {
    const std::optional<Color>& marked = fitted.Content().styles[glyph.character].color;
    return marked ? marked->WithAlpha(marked->a * color.a) : color;
  });

  if (!caret || !caretLit) return;
  const Vec2 middle = CaretFoot(box) + scroll + Vec2(0, Paragraph::kMiddle * em);
  const Vec2 reach(kCaretWidth / 2, em * 0.6f);
  painter.DrawShape({middle - reach, middle + reach}, {}, {color, color});
}

// Const callers fill this cache too, which is why its members are mutable.
Paragraph& Text::Shaped() const {
  if (!paragraph) paragraph = std::make_unique<Paragraph>();
  if (!shaped) paragraph->Shape(text, font, rich);
  shaped = true;
  return *paragraph;
}

// There is one paragraph for all callers, so fitting it to another box also changes what an
// earlier reference shows.
Paragraph& Text::Fitted(const Box2& box) const {
  Shaped().Fit({box.Size(), size, minSize, wrap});
  return *paragraph;
}

Vec2 Text::CaretFoot(const Box2& box) const {
  const Paragraph& fitted = Fitted(box);
  // The caret may lie beyond text that has since become shorter. At a wrap it belongs to the later
  // row, as the search runs up from the last one.
  const int character = std::clamp(caret.value_or(0), 0, fitted.Lines().back().end);
  std::size_t row = fitted.Lines().size() - 1;
  while (fitted.Lines()[row].begin > character) --row;
  const float pen = fitted.PenAt(character) - fitted.PenAt(fitted.Lines()[row].begin);
  return LineStart(fitted, row, box, align.point) + Vec2(pen * fitted.FontSize(), 0);
}

// How far the text is moved to bring the caret inside the box.
Vec2 Text::Scroll(const Box2& box) const {
  if (!caret) return {};
  const Vec2 foot = CaretFoot(box);
  // Zero while the caret is inside. A foot at 130 in a box that ends at 100 moves the text by -30.
  // The quarter of the size leaves room below the baseline.
  return glm::min(glm::max(foot, box.min + Vec2(0, size / 4)), box.max) - foot;
}

Box2 Text::OwnBox() const { return Rect::Of(Self())->LocalBox(); }

Icon::Icon() {
  color = ThemeInk();
  blocks = false;
}

void Icon::Describe(Type<Icon>& type) {
  type.Base<Graphic>().Field("icon", &Icon::icon).Operation("SetIcon", &Icon::SetIcon);
  type.Field("size", &Icon::size).Field("shadow", &Icon::shadow);
}

// The name is looked up before anything changes, so an unknown one leaves the present icon in
// place.
void Icon::SetIcon(const std::string& name) { Change(icon, FromJson<IconName>(name)); }

void Icon::Paint(Ui::Painter& painter, const Box2& box) {
  if (!icon.character) return;
  Ui::Face& face = Ui::Fonts::Icons();
  const std::uint32_t glyph = Ui::Fonts::GlyphId(face, icon.character);
  // Shrinks to a small box but never grows beyond `size`.
  const float em = std::min({size, box.Size().x, box.Size().y});
  const Vec2 pen = box.Center() - Vec2(0.5f, Ui::Fonts::IconMiddle()) * em;
  if (shadow > 0)
    painter.DrawGlyph(face, glyph, pen - Vec2(0, shadow), em, 1,
                      kIconShadow.WithAlpha(kIconShadow.a * color.a));
  painter.DrawGlyph(face, glyph, pen, em, 0, color);
}

void Codec<IconName>::Read(IconName& icon, const Json& json, Reader&) {
  icon.name = json.AsString();
  // An empty name is valid and gives character 0, which Paint skips.
  icon.character = icon.name.empty() ? 0 : Ui::Fonts::IconCharacter(icon.name);
  if (!icon.name.empty() && !icon.character) json.Fail("unknown icon \"" + icon.name + '"');
}

}  // namespace Korvan
