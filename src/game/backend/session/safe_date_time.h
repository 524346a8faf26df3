#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

// The time for timers that must not follow the device's clock: the game server's, or else an NTP server's.
namespace Korvan::SafeDateTime {

// The last refresh gave a time.
inline bool Success = false;

// The time as last received, which doesn't run on by itself. Starts a refresh when that is over 3 s old.
DateTime UtcNow();
void UpdateTime();
// Takes a time that the server has just sent.
void Set(DateTime time);
// Milliseconds since 1900 began. It blocks for up to 3 s.
std::optional<std::int64_t> NtpTime();

}  // namespace Korvan::SafeDateTime
