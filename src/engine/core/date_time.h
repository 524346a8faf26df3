#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/describe.h"

namespace Korvan {

// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  // Saturates instead of overflowing.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86'400; }
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  auto operator<=>(const TimeSpan&) const = default;

  std::int64_t ticks = 0;
};

// A moment in ticks of 100 ns since the start of year 1. Arithmetic stays within the years 1 to 9999.
struct DateTime {
  struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  static DateTime From(const Parts& parts);
  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromUnixSeconds(double seconds);
  // ISO 8601, with or without time, fraction and zone; a zone is converted to UTC.
  static std::optional<DateTime> Parse(std::string_view text);

  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }
  // Replaces the source of UtcNow; an empty function brings the system's back.
  static void ReplaceClock(std::function<DateTime()> clock);

  Parts Split() const;
  DateTime Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay}; }
  DateTime ToLocal() const;
  double UnixSeconds() const;
  // "2024-05-17T09:30:00.1234567Z"; a fraction of 0 is left out.
  std::string ToIso() const;
  // With the placeholders yyyy, MM, dd, HH, mm and ss.
  std::string Format(std::string_view pattern) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;

  std::int64_t ticks = 0;
};

template <>
struct Codec<DateTime> {
  static void Read(DateTime& value, const Json& json, Reader& reader);
  static Json Write(DateTime value) { return value.ToIso(); }
};

}  // namespace Korvan
