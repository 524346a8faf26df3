#pragma once

#include <string>
#include <string_view>

// Facts about the machine and this copy of the game. Each profile counts as a device of its own.
namespace Korvan::Device {

// Such as "1.4.0".
std::string_view AppVersion();
int MemoryMegabytes();
// Lasts as long as the profile, whatever becomes of its preferences. Without one, as long as the process.
const std::string& Id();

// Takes up the preferences and the id in this folder. Throws when another process has them.
void OpenProfile(const std::string& folder);
// Empty until one is open.
const std::string& ProfileFolder();

}  // namespace Korvan::Device
