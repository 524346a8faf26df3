#pragma once

#include <string>

#include "engine/core/hook.h"

namespace Korvan::Device {

// Shows a web address in the player's browser. Anything but http and https is refused with an error in the
// log.
void OpenUrl(const std::string& address);

// Connected by the window, so that a game without one opens nothing.
inline Hook<void(const std::string& address)> browser;

}  // namespace Korvan::Device
