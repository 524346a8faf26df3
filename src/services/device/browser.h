#pragma once

#include <string>

#include "engine/core/hook.h"

namespace Korvan::Device {

// Shows a web address in the player's browser, or starts a mail to a "mailto:" one. Anything else, and any
// address with blanks or control characters, is refused with an error in the log.
void OpenUrl(const std::string& address);
bool IsOpenableUrl(std::string_view address);

// Connected by the window, so that a game without one opens nothing. It hands the address on as one
// argument and through no shell.
inline Hook<void(const std::string& address)> browser;

}  // namespace Korvan::Device
