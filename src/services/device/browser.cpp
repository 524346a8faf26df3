#include "services/device/browser.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Korvan::Device {

bool IsOpenableUrl(std::string_view address) {
  const bool known =
      address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
  return known && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void OpenUrl(const std::string& address) {
  if (!IsOpenableUrl(address)) return Log::Error("\"{}\" is no web or mail address", address);
  Log::Info("Opening {}", address);
  browser(address);
}

}  // namespace Korvan::Device
