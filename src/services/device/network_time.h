#pragma once

#include <cstdint>

#include "services/settings/settings.h"

namespace Korvan {

// Asks an NTP server (RFC 4330) and waits for its answer: milliseconds since 1900 began. Throws when the name
// is unknown or no whole answer comes in time.
std::int64_t QueryNetworkTime(const Address& server, int timeoutMilliseconds = 3000);

}  // namespace Korvan
