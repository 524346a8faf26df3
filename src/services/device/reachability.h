#pragma once

#include <optional>

namespace Korvan::Device {

// Whether any network interface is up. Loopback counts, since the servers may run on this machine.
bool IsNetworkReachable();
// Replaces the system's answer; empty brings it back.
void OverrideReachability(std::optional<bool> reachable);

}  // namespace Korvan::Device
