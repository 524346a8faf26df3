#pragma once

#include <algorithm>

namespace Korvan::Rooms {

// Follows the relay's clock of a room by an offset from a local one.
class RoomClock {
 public:
  RoomClock() = default;
  RoomClock(double local, double room) : startedAt(local), offset(room - local) {}

  // The relay read `room` at some time between these two.
  void Correct(double askedAt, double answeredAt, double room) {
    if (askedAt < startedAt || askedAt > answeredAt) return;
    const double least = room - answeredAt, most = room - askedAt, middle = (least + most) / 2;
    // An offset that may be right is only nudged, so that one slow answer does no harm.
    const bool plausible = measured && offset >= least && offset <= most;
    offset = plausible ? offset + std::clamp((middle - offset) / 4, -kNudge, kNudge) : middle;
    measured = true;
  }

  // Stands still rather than going back.
  double Read(double local) { return latest = std::max(latest, local + offset); }

 private:
  static constexpr double kNudge = 0.01;

  double startedAt = 0, offset = 0, latest = 0;
  bool measured = false;
};

}  // namespace Korvan::Rooms
