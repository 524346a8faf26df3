/*
 * Turns marked-up text into characters with a parallel list of styles. Parse takes a tag off the
 * front where a valid one stands and otherwise pops one character, while the Parser keeps the open
 * colours and the bold count in between. A tag that isn't understood stays in the text and shows
 * as written.
 */
#include "engine/ui/markup.h"

#include "engine/core/strings.h"
#include "engine/ui/fonts.h"

namespace Korvan::Ui {
namespace {

// The value of a tag such as color="red", or nothing for another tag.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

class Parser {
 public:
  explicit Parser(StyledText& out) : out(out) {}

  void Add(char32_t character, bool icon = false) {
    out.characters += character;
    out.styles.push_back({colors.empty() ? std::nullopt : std::optional(colors.back()), bold > 0, icon});
  }

  // Takes a tag off the front of the text, if one stands there.
  bool TakeTag(std::string_view& text) {
    if (text.front() != '<') return false;
    if (text.substr(1).starts_with(kTagBreaker)) {
      Add('<');
      text.remove_prefix(1 + kTagBreaker.size());
      return true;
    }
    const std::size_t close = text.find('>');
    // Apply changes nothing when it returns false, so a refused tag leaves the styles as they
    // were.
    if (close == text.npos || !Apply(text.substr(1, close - 1))) return false;
    text.remove_prefix(close + 1);
    return true;
  }

 private:
  bool Apply(std::string_view tag) {
    // Bold is counted, so an inner /b leaves an outer b open; a closing tag with nothing open is
    // refused.
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (const auto name = ValueOf(tag, "color=")) {
      const std::optional<Color> color = Color::Parse(*name);
      if (!color) return false;
      colors.push_back(*color);
    } else if (const auto icon = ValueOf(tag, "icon="); icon && Fonts::IconCharacter(*icon)) {
      Add(Fonts::IconCharacter(*icon), true);
    } else {
      return false;
    }
    return true;
  }

  StyledText& out;
  std::vector<Color> colors;
  int bold = 0;
};

}  // namespace

void StyledText::Parse(std::string_view text, bool rich) {
  characters.clear();
  styles.clear();
  Parser parser(*this);
  while (!text.empty()) {
    if (rich && parser.TakeTag(text)) continue;
    const char32_t character = PopCharacter(text);
    // Other control characters are dropped: "a\tb\r\n" becomes a, blank, b, line feed.
    if (character >= ' ' || character == '\n') parser.Add(character);
    if (character == '\t') parser.Add(' ');
  }
}

}  // namespace Korvan::Ui
