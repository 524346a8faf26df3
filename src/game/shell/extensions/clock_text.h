/*
 * Turns whole seconds into clock text; minutes run past 59, so 3725 reads "62:05".
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace Korvan {

// 65 reads "01:05".
inline std::string MinutesAndSeconds(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace Korvan
