#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/element.h"

namespace Korvan {

namespace Ui {
class Paragraph;
}

enum class Font { Body, Bold, Heading };
KORVAN_ENUM(Font, Body, Bold, Heading)

// Wraps at its rectangle and shrinks until it fits. <b>, <color=...> and <icon=name> are mark-up; anything
// else in angle brackets shows as it is. FindAll<Text>(Include::Templates) lists every one.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  static void Describe(Type<Text>& type);
  // Makes what a player wrote safe to put inside mark-up.
  static std::string Escape(std::string_view plain);

  const std::string& GetText() const { return text; }
  void SetText(const std::string& value);
  // As it reads on the screen.
  std::string PlainText() const;
  float FontSize() const { return size; }
  void SetFontSize(float value) { Change(size, value); }
  void SetMinFontSize(float value) { Change(minSize, value); }
  Font GetFont() const { return font; }
  void SetFont(Font value);
  void SetRich(bool value);

  // Whether it spills out of its rectangle even at its smallest.
  bool Overflows() const;
  // Whether even at its smallest a line breaks inside a word, or a wrapped line holds one character alone.
  bool SplitsWord() const;
  bool LeavesLoneCharacter() const;
  // The characters that no installed font has.
  std::string MissingCharacters() const;
  // Where the lines lie, around the pivot.
  Box2 InkBox() const;

  // For an input field: shows a caret before that character and scrolls it into view.
  void SetCaret(std::optional<int> character, bool lit = true);
  int CharacterAt(Vec2 screenPoint) const;

 private:
  Need Measure(int axis, float width) override;
  void Paint(Ui::Painter& painter, const Box2& box) override;
  template <class T>
  void Restyle(T& field, const T& value);
  Ui::Paragraph& Shaped() const;
  Ui::Paragraph& Fitted(const Box2& box) const;
  Vec2 CaretFoot(const Box2& box) const;
  Vec2 Scroll(const Box2& box) const;
  Box2 OwnBox() const;

  std::string text;
  Font font = Font::Body;
  float size;
  // The least it shrinks to.
  float minSize = 10;
  Anchor align{{0, 0.5f}};
  bool wrap = true;
  bool rich = true;
  // A drop shadow's distance and an outline's width, for text over the scene.
  float shadow = 0;
  float outline = 0;
  Color shadowColor{0, 0, 0, 0.7f};

  std::optional<int> caret;
  bool caretLit = false;
  mutable bool shaped = false;
  mutable std::unique_ptr<Ui::Paragraph> paragraph;
};

// Content writes the name, and an unknown one is an error there.
struct IconName {
  std::string name;
  char32_t character = 0;
  bool operator==(const IconName&) const = default;
};

template <>
struct Codec<IconName> {
  static void Read(IconName& icon, const Json& json, Reader& reader);
  static Json Write(const IconName& icon) { return icon.name; }
};

// One of the Material Design icons, by name, centred in the rectangle.
class Icon : public Graphic {
 public:
  Icon();
  static void Describe(Type<Icon>& type);

  const std::string& GetIcon() const { return icon.name; }
  // Throws DataError for an unknown name; "" shows nothing.
  void SetIcon(const std::string& name);

 private:
  Need Measure(int, float) override { return {size, size}; }
  void Paint(Ui::Painter& painter, const Box2& box) override;

  IconName icon;
  float size = 24;
  float shadow = 0;
};

}  // namespace Korvan
