#pragma once

#include <optional>
#include <string_view>

namespace Korvan::Devtools {

// The balance after adding the whole number typed, or nothing when the text is none or the sum leaves int.
std::optional<int> BalanceAfterGrant(int balance, std::string_view typed);

// The screen size that a typed factor asks for, or nothing for a factor that is no whole number above 0.
struct ScreenSize {
  int width = 0, height = 0;
  bool operator==(const ScreenSize&) const = default;
};
std::optional<ScreenSize> ScaledScreen(ScreenSize screen, std::string_view typedFactor);

// Whether the typed text opens the panel: exactly the configured code, and never while none is configured.
bool OpensPanel(std::string_view typed, std::string_view configured);

}  // namespace Korvan::Devtools
