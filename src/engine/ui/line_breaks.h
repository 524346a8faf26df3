#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvan::Ui {

// How a line may start at a character.
enum class Break : std::uint8_t {
  Never,
  // Only by splitting a word: between two kana of one Japanese word, say.
  InsideWord,
  BetweenWords,
};

// One for each character and one past the end, as the line-breaking rules of Unicode give them, with words
// found by dictionary where a script writes no blanks (Chinese, Japanese, Thai) and Japanese particles kept
// with their word. Remembered for each text, since finding them is slow beside laying a line out.
const std::vector<Break>& LineBreaks(const std::u32string& characters);

}  // namespace Korvan::Ui
