#pragma once

#include "engine/core/date_time.h"

// "12/25/2024 18:30:00" whatever the locale, so that a change of locale resets no timer.
namespace Korvan {

std::string ToInvariantText(DateTime date);
std::optional<DateTime> FromInvariantText(std::string_view text);

}  // namespace Korvan
