/*
 * Converts dates to and from one fixed text layout, whose pattern also serves as the map for
 * reading it back.
 */
#include "game/backend/data/invariant_date.h"

#include <fmt/core.h>

namespace Korvan {
namespace {

constexpr std::string_view kPattern = "MM/dd/yyyy HH:mm:ss";

}  // namespace

std::string ToInvariantText(DateTime date) { return date.Format(kPattern); }

std::optional<DateTime> FromInvariantText(std::string_view text) {
  if (text.size() != kPattern.size()) return std::nullopt;
  // The pattern gives the offsets: "dd" stands at 3, so "12/25/2024 18:30:00" yields 25.
  const auto part = [text](std::string_view name) { return text.substr(kPattern.find(name), name.size()); };
  return DateTime::Parse(fmt::format("{}-{}-{}T{}", part("yyyy"), part("MM"), part("dd"), part("HH:mm:ss")));
}

}  // namespace Korvan
