#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

// What a player can see and tap, for tests and tools. Each call lays the canvases out first.
namespace Korvan::Ui {

// Without mark-up, back to front. Leaves out what is faded out, scrolled away or behind a full page.
std::vector<std::string> VisibleTexts();
// The objects that would answer a tap now.
std::vector<Ref<Object>> Tappable();

// The screen point, y up, at which to tap a visible text, or an object by its path or name. Throws
// std::runtime_error, saying why, when there is none or it is hidden, covered or disabled.
Vec2 TapPoint(std::string_view target);

// One line for each visible text that overflows, breaks a line inside a word, leaves a character alone on a
// wrapped line, is cut off by the screen or lacks a glyph.
std::vector<std::string> TextProblems();

}  // namespace Korvan::Ui
