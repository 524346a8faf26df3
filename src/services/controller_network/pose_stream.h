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

// Which parts of a snapshot a sample holds. Those that a key leaves out are zero; those that another leaves
// out are as in the sample before it.
namespace PosePart {
constexpr std::uint32_t kKey = 1, kX = 2, kZ = 4, kYaw = 8, kY = 16, kFlags = 32, kFirstValue = 64;
constexpr std::uint32_t kAll = (kFirstValue << Snapshot::kMostValues) - 1;
}  // namespace PosePart

// A sample's bytes: the parts as a varint, then each of them. Yaw takes one or two bytes, the flags a varint,
// and the rest signed varints of centimetres or hundredths.
void PackPose(const Snapshot& snapshot, std::uint32_t parts, std::string& bytes, int yawBytes = 2);
// The parts and the snapshot, with zeros for what was left out; nothing for malformed bytes.
std::optional<std::pair<std::uint32_t, Snapshot>> UnpackPose(std::string_view bytes, int yawBytes = 2);

// A view's stream of snapshots. The driver sends them at a steady rate, and seldom while nothing changes. A
// part that has not changed for a few samples is left out, but once a second a key holds everything, so that
// a loss or a newcomer is put right soon. The others play them a little late, so that there is nearly always
// a next one to blend towards.
class PoseStream {
 public:
  // The first `angles` values are degrees, and are blended the short way round. A yaw in one byte is good to
  // a degree and a half.
  explicit PoseStream(int perSecond, int angles = 0, int yawBytes = 2)
      : period(1.0 / perSecond), angles(angles), yawBytes(yawBytes) {}

  // True once a period. Streams of one rate are due in the same frame, and so share a datagram.
  bool IsDue();
  // A sparse stream skips every other sample, but no key.
  void Send(const NetworkView& view, const Snapshot& snapshot, bool sparse = false);

  void Receive(const NetworkView::Sample& sample);
  // What to show in this frame; nothing before the first sample.
  std::optional<Snapshot> Play();
  // Forgets what was received.
  void Reset() {
    received.clear();
    hasBase = false;
  }

  // Centimetres, steps of the turn, flags and hundredths, in the order of the parts.
  using Fields = std::array<std::int32_t, 5 + Snapshot::kMostValues>;

 private:
  struct Timed {
    double time;
    Snapshot snapshot;
  };
  Snapshot Blend(const Timed& from, const Timed& to) const;
  double WantedPlayhead() const;

  double period;
  int angles;
  int yawBytes;

  std::int64_t lastTick = -1, sentTick = -1;
  std::string packed;
  Fields lastFields{};
  // Of each part, how many samples in a row it has been the same.
  std::array<int, std::tuple_size_v<Fields>> sameTimes{};

  // The parts of the last sample received from the sender, filled in.
  Fields base{};
  bool hasBase = false;

  std::vector<Timed> received;
  int sender = 0;
  // Our clock less the sender's, at the arrival of a sample that came neither early nor late.
  double lag = 0;
  double jitter = 0;
  // On the sender's clock.
  double playhead = 0;
};

}  // namespace Korvan
