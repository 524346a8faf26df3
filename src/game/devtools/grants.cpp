/*
 * Checks what is typed into the developers' panel. Each function works on its arguments alone and
 * returns a result or a refusal, so applying it is left to the caller.
 */
#include "game/devtools/grants.h"

#include <cstdint>
#include <limits>

#include "engine/core/number_format.h"

namespace Korvan::Devtools {

std::optional<int> BalanceAfterGrant(int balance, std::string_view typed) {
  const std::optional<int> amount = ParseInt(typed);
  if (!amount) return std::nullopt;
  // Summed in 64 bits, where two ints can't overflow: 2147483647 plus "1" is refused, not wrapped.
  const std::int64_t sum = std::int64_t{balance} + *amount;
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(sum);
}

std::optional<ScreenSize> ScaledScreen(ScreenSize screen, std::string_view typedFactor) {
  const std::optional<int> factor = ParseInt(typedFactor);
  if (!factor || *factor <= 0) return std::nullopt;
  const std::int64_t width = std::int64_t{screen.width} * *factor;
  const std::int64_t height = std::int64_t{screen.height} * *factor;
  // No window is larger than GL's textures, which stop well below this.
  constexpr std::int64_t kLargest = 16384;
  // Either side alone can refuse: 1920x1080 times 8 gives 15360x8640 and passes, times 9 is 17280
  // wide and fails.
  if (width > kLargest || height > kLargest) return std::nullopt;
  return ScreenSize{static_cast<int>(width), static_cast<int>(height)};
}

bool OpensPanel(std::string_view typed, std::string_view configured) {
  return !configured.empty() && typed == configured;
}

}  // namespace Korvan::Devtools
