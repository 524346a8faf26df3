#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 and counted in characters.
namespace Korvan {

// Takes the first character off `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t PopCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
// Empty fields count.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool IsLetter(char32_t character);

}  // namespace Korvan
