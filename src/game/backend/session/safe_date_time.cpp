/*
 * Holds the last time received and hands it out at once, while a refresh may still be under way.
 * The refresh asks the game server and turns to NTP when the reply reports failure; if both fail,
 * the old time stays.
 */
#include "game/backend/session/safe_date_time.h"

#include "engine/core/log.h"
#include "game/backend/requests/session.h"
#include "services/device/network_time.h"

namespace Korvan::SafeDateTime {
namespace {

constexpr double kFreshSeconds = 3;

DateTime lastUpdate;

// The device's time at the first use, until something better arrives.
DateTime& ServerTime() {
  static DateTime time = DateTime::UtcNow();
  return time;
}

std::optional<DateTime> AskNtp() {
  const std::optional<std::int64_t> milliseconds = NtpTime();
  if (!milliseconds) return std::nullopt;
  const DateTime timeOffset = DateTime::From({.year = 1900});
  // Milliseconds become ticks before they are added: 86,400,000 ms gives 2 January 1900.
  return timeOffset + TimeSpan{*milliseconds * (TimeSpan::kTicksPerSecond / 1000)};
}

}  // namespace

DateTime UtcNow() {
  // The device's clock only measures the age here. The absolute value also catches a clock that
  // was set back.
  if (!Success || std::abs((DateTime::UtcNow() - lastUpdate).TotalSeconds()) > kFreshSeconds) UpdateTime();
  return ServerTime();
}

void UpdateTime() {
  // Set before the reply, so calls in the next 3 s don't ask again while Success holds.
  lastUpdate = DateTime::UtcNow();
  try {
    API::EmitGetServerTime().Then([](const GetServerTimeResponse& reply) {
      const std::optional<DateTime> time = reply.Success() ? reply.time : AskNtp();
      Success = time.has_value();
      if (time) ServerTime() = *time;
    });
  } catch (const SocketNotObtained& error) {
    Success = false;
    Log::Error("{}", error.what());
  }
}

void Set(DateTime time) {
  ServerTime() = time;
  Success = true;
  lastUpdate = DateTime::UtcNow();
}

std::optional<std::int64_t> NtpTime() {
  try {
    return QueryNetworkTime(Settings::Current().ntp);
  } catch (const std::runtime_error& error) {
    Success = false;
    Log::Info("Could not get NTP time");
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace Korvan::SafeDateTime
