#include "services/device/browser.h"

#include "engine/core/log.h"

namespace Korvan::Device {

void OpenUrl(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    return Log::Error("\"{}\" is no web address", address);
  }
  Log::Info("Opening {}", address);
  browser(address);
}

}  // namespace Korvan::Device
