#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Korvan {

class Dropdown;
class Object;

// An English text in the player's language, or as it is if the table has no row for it.
std::string Tr(std::string_view english);

std::string TrFormatted(std::string_view english, fmt::format_args values);

// The same with "{0}", "{1}" and so on filled in: Tr("Level {0}", level). Pass what a player wrote through
// Text::Escape.
template <class... Values>
std::string Tr(std::string_view english, const Values&... values) {
  return TrFormatted(english, fmt::make_format_args(values...));
}

// Whether a text has words: two characters or more, with a letter among them.
bool IsTranslatable(std::string_view text);
// Whether the object or one of its parents is tagged "Verbatim": names, and stand-ins that code replaces.
bool IsVerbatim(const Object& object);
// Translates the texts and dropdown options on and below an object.
void TranslateTree(const Object& root);
void TranslateOptions(Dropdown& dropdown);

}  // namespace Korvan
