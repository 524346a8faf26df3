#include "services/device/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <memory>

namespace Korvan::Device {
namespace {

std::optional<bool> overridden;

bool IsUsable(const ifaddrs& interface) {
  const sockaddr* address = interface.ifa_addr;
  return address && (address->sa_family == AF_INET || address->sa_family == AF_INET6) &&
         (interface.ifa_flags & IFF_UP) != 0;
}

bool AnyInterfaceIsUp() {
  ifaddrs* first = nullptr;
  // A sandbox may hide the interfaces and still let us connect.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (IsUsable(*interface)) return true;
  }
  return false;
}

}  // namespace

bool IsNetworkReachable() {
  if (overridden) return *overridden;
  // This is asked every frame, and the system's answer takes several calls into the kernel.
  static std::chrono::steady_clock::time_point staleAt;
  static bool reachable = false;
  if (const auto now = std::chrono::steady_clock::now(); now >= staleAt) {
    reachable = AnyInterfaceIsUp();
    staleAt = now + std::chrono::seconds(1);
  }
  return reachable;
}

void OverrideReachability(std::optional<bool> reachable) { overridden = reachable; }

}  // namespace Korvan::Device
