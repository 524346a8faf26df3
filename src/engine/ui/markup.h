#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Korvan::Ui {

// After a "<", it keeps that from opening a tag, and does not show.
inline constexpr std::string_view kTagBreaker = "\u200B";

struct Style {
  std::optional<Color> color;
  bool bold = false;
  // The character is one of the icon font's.
  bool icon = false;
};

// Characters, each with its style.
struct StyledText {
  std::u32string characters;
  std::vector<Style> styles;

  // Keeps its memory, for a text that changes every frame.
  void Parse(std::string_view text, bool rich);
};

}  // namespace Korvan::Ui
