#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Korvan {

// An English text in the player's language, or as it is if the table has no row for it.
std::string Tr(std::string_view english);

std::string TrFormatted(std::string_view english, fmt::format_args values);

// The same with "{0}", "{1}" and so on filled in: Tr("Level {0}", level).
template <class... Values>
std::string Tr(std::string_view english, const Values&... values) {
  return TrFormatted(english, fmt::make_format_args(values...));
}

}  // namespace Korvan
