#include "services/controller_network/pose_stream.h"

#include <algorithm>

#include "services/room_protocol/packing.h"

namespace Korvan {
namespace {

constexpr float kSteps = 100, kLargest = 1e6;
// A pose that has come to rest is sent a few times in case of loss, and from then on twice a second.
constexpr int kRepeats = 3;
constexpr double kRestingSeconds = 0.5;
constexpr std::size_t kMostKept = 32;
// The playhead catches up by at most this share of real time, and jumps when it is further off than that.
constexpr double kCatchUp = 0.15, kJumpSeconds = 0.5;
// Further than anybody runs or falls, so it was a respawn.
constexpr float kTeleportMetres = 1.5f, kTeleportMetresASecond = 25;

// Zeros at the end are left out.
void Pack(const Snapshot& snapshot, std::string& bytes) {
  Rooms::Packer packer(bytes);
  const auto put = [&](float value) {
    packer.Put(RoundToInt(std::clamp(value, -kLargest, kLargest) * kSteps));
  };
  for (int axis = 0; axis < 3; ++axis) put(snapshot.position[axis]);
  put(snapshot.yaw);
  packer.Put(static_cast<int>(snapshot.flags));
  std::size_t count = snapshot.values.size();
  while (count > 0 && snapshot.values[count - 1] == 0) --count;
  for (std::size_t i = 0; i < count; ++i) put(snapshot.values[i]);
}

std::optional<Snapshot> Unpack(std::string_view bytes) try {
  Rooms::Unpacker unpacker(bytes);
  const auto take = [&] { return static_cast<float>(unpacker.Take<int>()) / kSteps; };
  Snapshot snapshot{.position = {take(), take(), take()}, .yaw = take()};
  snapshot.flags = unpacker.Take<int>();
  for (float& value : snapshot.values) value = unpacker.AtEnd() ? 0 : take();
  return snapshot;
} catch (const DataError&) {
  return std::nullopt;
}

float LerpAngle(float from, float to, float share) {
  return DeltaAngle(0, from + DeltaAngle(from, to) * share);
}

}  // namespace

bool PoseStream::IsDue() {
  const auto tick = static_cast<std::int64_t>(Time::RealNow() / period);
  return std::exchange(lastTick, tick) != tick;
}

void PoseStream::Send(const NetworkView& view, const Snapshot& snapshot) {
  std::swap(packed, lastPacked);
  packed.clear();
  Pack(snapshot, packed);
  unchangedTicks = packed == lastPacked ? std::min(unchangedTicks + 1, kRepeats) : 0;
  if (unchangedTicks < kRepeats || lastTick % RoundToInt(kRestingSeconds / period) == 0) view.Stream(packed);
}

void PoseStream::Receive(const NetworkView::Sample& sample) {
  const std::optional<Snapshot> snapshot = Unpack(sample.state);
  if (!snapshot) return;
  const double lateness = Time::RealNow() - sample.time - lag;
  if (received.empty() || sample.sender != sender || sample.time < received.back().time) {
    received.clear();
    sender = sample.sender;
    lag += lateness;
    playhead = WantedPlayhead();
  } else if (std::abs(lateness) > kJumpSeconds) {
    lag += lateness;
  } else {
    lag += lateness / 10;
    jitter += (std::abs(lateness) - jitter) / 10;
  }
  // After a rest or a gap, it sets out from where it has been standing.
  if (!received.empty())
    received.back().time = std::max(received.back().time, std::min(playhead, sample.time));
  if (received.size() == kMostKept) received.erase(received.begin());
  received.push_back({sample.time, *snapshot});
}

// Two periods behind, so that one lost sample goes unnoticed.
double PoseStream::WantedPlayhead() const { return Time::RealNow() - lag - 2 * (period + jitter); }

std::optional<Snapshot> PoseStream::Play() {
  if (received.empty()) return std::nullopt;
  const double seconds = Time::UnscaledDelta();
  playhead += seconds;
  const double behind = WantedPlayhead() - playhead;
  playhead +=
      std::abs(behind) > kJumpSeconds ? behind : std::clamp(behind * 2, -kCatchUp, kCatchUp) * seconds;

  while (received.size() > 1 && received[1].time <= playhead) received.erase(received.begin());
  if (received.size() == 1 || playhead <= received[0].time) return received[0].snapshot;
  return Blend(received[0], received[1]);
}

Snapshot PoseStream::Blend(const Timed& from, const Timed& to) const {
  const auto seconds = static_cast<float>(to.time - from.time);
  const float share = static_cast<float>(playhead - from.time) / seconds;
  const Snapshot& next = to.snapshot;
  Snapshot shown = from.snapshot;
  if (glm::distance(shown.position, next.position) > kTeleportMetres + kTeleportMetresASecond * seconds)
    return shown;
  shown.position = Lerp(shown.position, next.position, share);
  shown.yaw = LerpAngle(shown.yaw, next.yaw, share);
  for (int i = 0; i < Snapshot::kMostValues; ++i) {
    float& value = shown.values[i];
    value = i < angles ? LerpAngle(value, next.values[i], share) : Lerp(value, next.values[i], share);
  }
  return shown;
}

}  // namespace Korvan
