/*
 * Converts between ticks since the start of year 1, calendar parts, Unix seconds and ISO text,
 * with std::chrono doing the calendar work. From and operator+ both end in FromTicks, which clamps
 * to the supported years, and Parse and FromUnixSeconds build on them. Parse lets a Scanner
 * consume the text step by step and judges the result once at the end. UtcNow reads the system
 * clock unless ReplaceClock has set another source for the whole process.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/strings.h"

namespace Korvan {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// A default sys_days is 1970-01-01, which lies 719,162 days after kFirstDay.
constexpr std::int64_t kUnixEpoch = Ticks(chrono::sys_days() - kFirstDay).count();
constexpr std::int64_t kLastTick =
    Ticks(chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() - 1;

std::function<DateTime()> replacedClock;

chrono::year_month_day DayOf(const DateTime::Parts& parts) {
  return chrono::year(parts.year) / parts.month / parts.day;
}

// Reads an ISO 8601 text from left to right; `good` turns false at the first surprise.
struct Scanner {
  bool Skip(char expected) {
    const bool found = rest.starts_with(expected);
    // `found` counts as 1 or 0, so a character that doesn't match stays in the text.
    rest.remove_prefix(found);
    return found;
  }

  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  int Digits(int count) {
    int value = 0;
    for (; count > 0 && AtDigit(); --count, rest.remove_prefix(1)) value = value * 10 + rest[0] - '0';
    // Too few digits leave count above 0 and spoil the scan. Surplus digits stay in `rest`, where
    // the next step or the final check meets them.
    good = good && count == 0;
    return value;
  }

  int After(char separator) {
    // Skip stands first so that the separator is consumed even when `good` is already false.
    good = Skip(separator) && good;
    return Digits(2);
  }

  TimeSpan Fraction() {
    TimeSpan span;
    if (!Skip('.')) return span;
    // The first digit is worth a tenth of a second: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. After seven digits unit is 0, so further ones are consumed without effect.
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10)
      span.ticks += unit * Digits(1);
    return span;
  }

  TimeSpan Zone() {
    // Both 'Z' and a missing zone mean an offset of 0. An unknown character is not consumed, so
    // Parse rejects it as leftover text.
    const int sign = Skip('Z') ? 0 : Skip('+') ? 1 : Skip('-') ? -1 : 0;
    if (sign == 0) return {};
    const int hours = Digits(2);
    Skip(':');
    return TimeSpan::FromMinutes(sign * (hours * 60 + Digits(2)));
  }

  std::string_view rest;
  bool good = true;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr auto kLimit = static_cast<double>(kLastTick);
  // NaN is handled first because clamp would let it through and llround has no defined result for
  // it. Clamping before rounding keeps the value within 64 bits.
  return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

DateTime DateTime::FromTicks(std::int64_t ticks) { return {std::clamp<std::int64_t>(ticks, 0, kLastTick)}; }

DateTime DateTime::From(const Parts& parts) {
  const auto time = chrono::hours(parts.hour) + chrono::minutes(parts.minute) + chrono::seconds(parts.second);
  return FromTicks(Ticks(chrono::sys_days(DayOf(parts)) - kFirstDay + time).count());
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime{kUnixEpoch} + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{Trim(text)};
  // Braces guarantee evaluation from left to right, which the scanner needs to read year, month
  // and day in order.
  Parts parts{scanner.Digits(4), scanner.After('-'), scanner.After('-')};
  if (scanner.Skip('T') || scanner.Skip(' ')) {
    parts.hour = scanner.Digits(2);
    parts.minute = scanner.After(':');
    if (scanner.Skip(':')) parts.second = scanner.Digits(2);
  }
  const TimeSpan fraction = scanner.Fraction(), zone = scanner.Zone();
  // chrono accepts a year 0, so it is excluded separately; ok() rejects days such as February 30.
  const bool exists =
      parts.year > 0 && DayOf(parts).ok() && parts.hour < 24 && parts.minute < 60 && parts.second < 60;
  if (!scanner.good || !scanner.rest.empty() || !exists) return std::nullopt;
  // The offset is subtracted to reach UTC: 09:30+05:30 becomes 04:00.
  return From(parts) + fraction - zone;
}

DateTime DateTime::UtcNow() {
  if (replacedClock) return replacedClock();
  return {kUnixEpoch + chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()).count()};
}

void DateTime::ReplaceClock(std::function<DateTime()> clock) { replacedClock = std::move(clock); }

DateTime::Parts DateTime::Split() const {
  const TimeSpan span{ticks};
  const chrono::year_month_day day = kFirstDay + chrono::days(span.Days());
  return {static_cast<int>(day.year()),
          static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day())),
          span.Hours(),
          span.Minutes(),
          span.Seconds()};
}

DateTime DateTime::ToLocal() const {
  const auto seconds = static_cast<std::time_t>(UnixSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is the offset in force at that moment, so summer time is included. The result has
  // the same type as a UTC time and carries no mark of the shift.
  return *this + TimeSpan{local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

double DateTime::UnixSeconds() const { return TimeSpan{ticks - kUnixEpoch}.TotalSeconds(); }

std::string DateTime::ToIso() const {
  std::string text = Format("yyyy-MM-ddTHH:mm:ss");
  if (const std::int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
    // Padding to seven digits keeps leading zeros: 1,200 ticks give ".0001200", trimmed to
    // ".00012". The fraction isn't 0 here, so a digit always remains after the point.
    text += fmt::format(".{:07}", fraction);
    text.erase(text.find_last_not_of('0') + 1);
  }
  return text + 'Z';
}

std::string DateTime::Format(std::string_view pattern) const {
  const Parts parts = Split();
  const std::pair<std::string_view, int> fields[] = {{"yyyy", parts.year}, {"MM", parts.month},
                                                     {"dd", parts.day},    {"HH", parts.hour},
                                                     {"mm", parts.minute}, {"ss", parts.second}};
  std::string text(pattern);
  for (const auto& [name, value] : fields)
    text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Limiting the span first keeps the sum of two in-range values within 64 bits; FromTicks then
  // limits the result.
  return FromTicks(ticks + std::clamp(span.ticks, -kLastTick, kLastTick));
}

void Codec<DateTime>::Read(DateTime& value, const Json& json, Reader&) {
  const auto parsed = DateTime::Parse(json.AsString());
  // Fail has to throw, since the next line dereferences `parsed`. Only the first 40 characters are
  // quoted, to keep the message short.
  if (!parsed) json.Fail(fmt::format("\"{}\" is no date", FirstCharacters(json.AsString(), 40)));
  value = *parsed;
}

}  // namespace Korvan
