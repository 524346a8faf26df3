#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvan {

struct Culture {
  char group = ',';
  char decimal = '.';
};
inline constexpr Culture kGerman{'.', ','};

// A pattern of "0", "#", "," and "." ("0.00", "00", "0,0"), or "N", "F" or "D" with a digit count ("N0").
// Halves round away from zero, as people expect of a displayed number.
std::string FormatNumber(double value, std::string_view pattern, Culture culture = {});

// Fills "{0}" and "{0:pattern}" in an authored text.
std::string FormatWith(std::string_view format, double value, Culture culture = {});

// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);
template <std::integral T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    return std::to_string(value);
  }
}

// The whole text, apart from blanks around it, must be the number.
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Korvan
