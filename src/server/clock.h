#pragma once

#include "engine/core/date_time.h"

namespace Korvan::Server {

// The server's time, which can run faster than the machine's and be set to any date.
class Clock {
 public:
  explicit Clock(double speed) : speed(speed) {}

  void Advance(double realSeconds) { real += realSeconds; }
  double Speed() const { return speed; }
  // Both count from the server's start.
  double RealSeconds() const { return real; }
  double Seconds() const { return real * speed; }

  // Follows the machine's date, so that it stays right across a suspend.
  DateTime Date() const { return DateTime::UtcNow() + shift + TimeSpan::FromSeconds(Seconds() - real); }
  void SetDate(DateTime date) { shift.ticks += (date - Date()).ticks; }

 private:
  double speed;
  double real = 0;
  TimeSpan shift;
};

}  // namespace Korvan::Server
