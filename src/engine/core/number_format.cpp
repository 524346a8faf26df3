/*
 * Turns numbers into text by pattern and culture, and text back into numbers. FormatWith finds the
 * places in a sentence and hands each to FormatNumber, which reads the pattern into a Layout and
 * cuts the digits of one rounded whole number to fit it.
 */
#include "engine/core/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace Korvan {
namespace {

struct Layout {
  std::size_t wholeDigits = 1, leastDecimals = 0, mostDecimals = 0;
  bool grouped = false;
};

// The pattern must not be empty. "N" alone means two decimals and "D3" at least three whole
// digits. In "#,##0.0#" the zeros ask for one whole digit and one decimal, the length allows two
// decimals, and the comma turns on grouping.
Layout ParsePattern(std::string_view pattern) {
  if (const char letter = pattern[0]; letter == 'N' || letter == 'F' || letter == 'D') {
    const std::size_t count = std::clamp(ParseInt(pattern.substr(1)).value_or(letter == 'D' ? 1 : 2), 0, 15);
    return letter == 'D' ? Layout{count} : Layout{1, count, count, letter == 'N'};
  }
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  const auto zeros = [](std::string_view part) -> std::size_t { return std::ranges::count(part, '0'); };
  return {zeros(whole), zeros(decimals), decimals.size(), whole.find(',') != whole.npos};
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // "+-5" keeps its plus, so that from_chars refuses it.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters, overflow, infinity and NaN all give nothing.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, Culture culture) {
  if (pattern.empty() || !std::isfinite(value)) {
    // A widened float would show digits that it never had.
    const bool wasFloat = value != std::trunc(value) && value == static_cast<float>(value);
    std::string text = wasFloat ? ToText(static_cast<float>(value)) : ToText(value);
    std::ranges::replace(text, '.', culture.decimal);
    return text;
  }
  const Layout layout = ParsePattern(pattern);
  const double scaled =
      std::round(std::abs(value) * std::pow(10.0, static_cast<double>(layout.mostDecimals)));
  std::string whole = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
  // Pads so that the cut below has enough digits: 0.05 with "0.00" is scaled to 5, padded to "005"
  // and split into "0" and "05".
  whole.insert(0, std::max(whole.size(), layout.wholeDigits + layout.mostDecimals) - whole.size(), '0');

  std::string decimals = whole.substr(whole.size() - layout.mostDecimals);
  whole.resize(whole.size() - layout.mostDecimals);
  while (decimals.size() > layout.leastDecimals && decimals.back() == '0') decimals.pop_back();
  // Works from the right, so earlier inserts don't shift later places: 1234567 is split at 4, then
  // at 1. The signed size lets short numbers end the loop at once.
  for (auto at = std::ssize(whole) - 3; layout.grouped && at > 0; at -= 3) whole.insert(at, 1, culture.group);

  // A value that rounds to zero loses its minus: -0.004 with "0.00" gives "0.00".
  return (value < 0 && scaled != 0 ? "-" : "") + whole + (decimals.empty() ? "" : culture.decimal + decimals);
}

std::string FormatWith(std::string_view format, double value, Culture culture) {
  std::string text;
  for (;;) {
    const std::size_t open = format.find("{0"), close = format.find('}', open);
    // Covers a missing opening as well, since a search from npos finds nothing; the rest is then
    // copied as it stands.
    if (close == format.npos) return text.append(format);
    std::string_view pattern = format.substr(open + 2, close - open - 2);
    pattern.remove_prefix(pattern.starts_with(':'));
    text.append(format.substr(0, open)).append(FormatNumber(value, pattern, culture));
    // Only the text after the bracket is searched next, so inserted numbers aren't read as format.
    format.remove_prefix(close + 1);
  }
}

std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(double value) { return fmt::format("{}", value); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace Korvan
