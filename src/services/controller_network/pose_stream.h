#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/controller/movement/locomotion.h"
#include "services/rooms/network_view.h"

namespace Korvan {

// Where something stands, and what else it needs to look right.
struct Snapshot {
  static constexpr int kMostValues = 6;

  Vec3 position{0};
  float yaw = 0;
  // These are blended. Like the above, they travel in hundredths.
  std::array<float, kMostValues> values{};
  // These switch.
  std::uint32_t flags = 0;
};

// A view's stream of snapshots. The driver sends them at a steady rate, and seldom while nothing changes. The
// others play them a little late, so that there is nearly always a next one to blend towards.
class PoseStream {
 public:
  // The first `angles` values are degrees, and are blended the short way round.
  explicit PoseStream(int perSecond, int angles = 0) : period(1.0 / perSecond), angles(angles) {}

  // True once a period. Streams of one rate are due in the same frame, and so share a datagram.
  bool IsDue();
  void Send(const NetworkView& view, const Snapshot& snapshot);

  void Receive(const NetworkView::Sample& sample);
  // What to show in this frame; nothing before the first sample.
  std::optional<Snapshot> Play();
  // Forgets what was received.
  void Reset() { received.clear(); }

 private:
  struct Timed {
    double time;
    Snapshot snapshot;
  };
  Snapshot Blend(const Timed& from, const Timed& to) const;
  double WantedPlayhead() const;

  double period;
  int angles;

  std::int64_t lastTick = -1;
  std::string packed, lastPacked;
  int unchangedTicks = 0;

  std::vector<Timed> received;
  int sender = 0;
  // Our clock less the sender's, at the arrival of a sample that came neither early nor late.
  double lag = 0;
  double jitter = 0;
  // On the sender's clock.
  double playhead = 0;
};

}  // namespace Korvan
