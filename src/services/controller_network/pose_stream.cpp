/*
 * Packs poses into few bytes and plays them smoothly on the other side. A sender asks IsDue, which
 * sets the tick that Send goes by; Send then writes only the fields that changed lately, and a
 * full key about once a second. Receive lays the parts over the last known fields, estimates lag
 * and jitter from the samples' times, and queues the result. Play moves a playhead that runs
 * behind the newest samples and blends the two poses around it.
 */
#include "services/controller_network/pose_stream.h"

#include <algorithm>

#include "services/room_protocol/packing.h"

namespace Korvan {
namespace {

// Hundredths, or centimetres.
constexpr float kSteps = 100, kLargest = 1e6;
// A pose that has come to rest is sent a few times in case of loss, and from then on only in the keys, which
// come once a second.
constexpr int kRepeats = 3;
constexpr double kKeySeconds = 1;
constexpr std::size_t kMostKept = 32;
// The playhead catches up by at most this share of real time, and jumps when it is further off than that.
constexpr double kCatchUp = 0.15, kJumpSeconds = 0.5;
// Further than anybody runs or falls, so it was a respawn.
constexpr float kTeleportMetres = 1.5f, kTeleportMetresASecond = 25;

using Fields = PoseStream::Fields;

// These are both the order in which fields are written and the places of their bits in `parts`, so
// changing them changes the format for sender and receiver alike.
constexpr std::size_t kX = 0, kZ = 1, kYaw = 2, kY = 3, kFlags = 4, kFirstValue = 5;
constexpr std::uint32_t kParts = PosePart::kAll;

// Relies on the bits of PosePart standing in the order of the fields, from kX up.
std::uint32_t PartOf(std::size_t field) { return PosePart::kX << field; }

std::int32_t Steps(float value) {
  // The clamp keeps the count within 1e8 either way, which fits 32 bits. NaN and infinities become
  // 0, and 1.234 becomes 123.
  return RoundToInt(std::clamp(std::isfinite(value) ? value : 0, -kLargest, kLargest) * kSteps);
}

// Of a whole turn, in so many bytes.
int TurnSteps(int yawBytes) { return 1 << 8 * yawBytes; }

Fields Quantise(const Snapshot& snapshot, int yawBytes) {
  Fields fields{};
  fields[kX] = Steps(snapshot.position.x);
  fields[kZ] = Steps(snapshot.position.z);
  fields[kY] = Steps(snapshot.position.y);
  const float yaw = std::isfinite(snapshot.yaw) ? DeltaAngle(0, snapshot.yaw) : 0;
  const int steps = TurnSteps(yawBytes);
  // The mask wraps negative turns into the upper half: in one byte, -90 degrees is -64 steps,
  // stored as 192.
  fields[kYaw] = RoundToInt(yaw / 360 * static_cast<float>(steps)) & (steps - 1);
  fields[kFlags] = static_cast<std::int32_t>(snapshot.flags);
  for (int i = 0; i < Snapshot::kMostValues; ++i) fields[kFirstValue + i] = Steps(snapshot.values[i]);
  return fields;
}

Snapshot Dequantise(const Fields& fields, int yawBytes) {
  const auto at = [&](std::size_t field) { return static_cast<float>(fields[field]) / kSteps; };
  const int steps = TurnSteps(yawBytes);
  // The upper half stands for negative turns, so 192 of 256 is read as -64, or -90 degrees.
  const int turn = fields[kYaw] < steps / 2 ? fields[kYaw] : fields[kYaw] - steps;
  Snapshot snapshot{.position = {at(kX), at(kY), at(kZ)},
                    .yaw = static_cast<float>(turn) * 360 / static_cast<float>(steps),
                    .flags = static_cast<std::uint32_t>(fields[kFlags])};
  for (int i = 0; i < Snapshot::kMostValues; ++i) snapshot.values[i] = at(kFirstValue + i);
  return snapshot;
}

void Write(const Fields& fields, std::uint32_t parts, int yawBytes, std::string& bytes) {
  // The parts come first, since Read needs them to know which fields follow. The yaw has a fixed
  // number of bytes, the lowest first, so both sides must use the same `yawBytes`.
  Rooms::PutVarint(bytes, parts);
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if ((parts & PartOf(field)) == 0) continue;
    const std::int32_t value = fields[field];
    if (field == kYaw) {
      for (int byte = 0; byte < yawBytes; ++byte)
        bytes.push_back(static_cast<char>(value >> 8 * byte & 0xff));
    } else if (field == kFlags) {
      Rooms::PutVarint(bytes, static_cast<std::uint32_t>(value));
    } else {
      Rooms::PutSignedVarint(bytes, value);
    }
  }
}

// Unknown part bits, a yaw cut short or bytes left over give nothing at all rather than half a
// pose. Fields that weren't sent stay 0, and only `parts` tells them from a 0 that was.
std::optional<std::pair<std::uint32_t, Fields>> Read(std::string_view bytes, int yawBytes) try {
  const std::uint32_t parts = Rooms::TakeVarint(bytes);
  Rooms::Unpacker::Require((parts & ~kParts) == 0);
  Fields fields{};
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if ((parts & PartOf(field)) == 0) continue;
    std::int32_t& value = fields[field];
    if (field == kYaw) {
      Rooms::Unpacker::Require(bytes.size() >= static_cast<std::size_t>(yawBytes));
      for (int byte = 0; byte < yawBytes; ++byte) value |= static_cast<std::uint8_t>(bytes[byte]) << 8 * byte;
      bytes.remove_prefix(yawBytes);
    } else if (field == kFlags) {
      value = static_cast<std::int32_t>(Rooms::TakeVarint(bytes));
    } else {
      value = Rooms::TakeSignedVarint(bytes);
    }
  }
  Rooms::Unpacker::Require(bytes.empty());
  return std::pair{parts, fields};
} catch (const DataError&) {
  return std::nullopt;
}

float LerpAngle(float from, float to, float share) {
  // Goes the shorter way round: half way from 350 to 10 is 0, not 180.
  return DeltaAngle(0, from + DeltaAngle(from, to) * share);
}

}  // namespace

void PackPose(const Snapshot& snapshot, std::uint32_t parts, std::string& bytes, int yawBytes) {
  Write(Quantise(snapshot, yawBytes), parts & kParts, yawBytes, bytes);
}

std::optional<std::pair<std::uint32_t, Snapshot>> UnpackPose(std::string_view bytes, int yawBytes) {
  const auto read = Read(bytes, yawBytes);
  if (!read) return std::nullopt;
  return std::pair{read->first, Dequantise(read->second, yawBytes)};
}

bool PoseStream::IsDue() {
  // True once for each tick, however often it is asked. With a period of 0.1, 3.15 seconds lies in
  // tick 31 and 3.25 in tick 32; a frame that spans several ticks still gives one sample.
  const auto tick = static_cast<std::int64_t>(Time::RealNow() / period);
  return std::exchange(lastTick, tick) != tick;
}

void PoseStream::Send(const NetworkView& view, const Snapshot& snapshot, bool sparse) {
  const int keyTicks = RoundToInt(kKeySeconds / period);
  // Sparse sending skips the odd ticks, but never a key. With 5 ticks to a key, tick 15 is odd and
  // goes out all the same.
  if (sparse && lastTick % 2 != 0 && lastTick % keyTicks != 0) return;
  const Fields fields = Quantise(snapshot, yawBytes);
  // After a pause, as when it drives the view again, the others may have nothing to go by.
  const bool afresh = sentTick < 0 || lastTick - sentTick > keyTicks;
  sentTick = lastTick;
  for (std::size_t field = 0; field < fields.size(); ++field) {
    const bool same = !afresh && fields[field] == lastFields[field];
    // Counts for how many sends the field has held its value, up to 3. A change resets it to 0, so
    // the new value goes out at the counts 0, 1 and 2, three samples in all.
    sameTimes[field] = same ? std::min(sameTimes[field] + 1, kRepeats) : 0;
  }
  lastFields = fields;

  const bool key = afresh || lastTick % keyTicks == 0;
  // A change travels in a few samples in a row, so that it is lost only if all of them are.
  std::uint32_t parts = key ? PosePart::kKey : 0;
  for (std::size_t field = 0; field < fields.size(); ++field) {
    // A key may leave out fields that are 0, because the receiver clears its base before applying
    // one.
    if (key ? fields[field] != 0 : sameTimes[field] < kRepeats) parts |= PartOf(field);
  }
  // At rest, only the keys go.
  if (parts == 0) return;
  packed.clear();
  Write(fields, parts, yawBytes, packed);
  view.Stream(packed);
}

void PoseStream::Receive(const NetworkView::Sample& sample) {
  const auto read = Read(sample.state, yawBytes);
  if (!read) return;
  const auto& [parts, fields] = *read;
  const bool key = (parts & PosePart::kKey) != 0;
  // Changes can't be laid over another sender's fields, so nothing from a new sender is used until
  // its first key.
  if (sample.sender != sender) hasBase = false;
  if (!key && !hasBase) return;
  if (key) base = {};
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if ((parts & PartOf(field)) != 0) base[field] = fields[field];
  }
  hasBase = true;
  const Snapshot snapshot = Dequantise(base, yawBytes);
  // How much later the sample came than the lag so far foretells. A constant difference between
  // the clocks is part of `lag` too, and does no harm there.
  const double lateness = Time::RealNow() - sample.time - lag;
  if (received.empty() || sample.sender != sender || sample.time < received.back().time) {
    received.clear();
    sender = sample.sender;
    // Starting over, the lag is taken whole, which puts the playhead two periods and twice the
    // jitter before this sample's time.
    lag += lateness;
    playhead = WantedPlayhead();
  } else if (std::abs(lateness) > kJumpSeconds) {
    lag += lateness;
  } else {
    // Small differences are smoothed: a sample that is 0.1 late moves the lag by only 0.01, so the
    // playhead doesn't follow every hiccup.
    lag += lateness / 10;
    jitter += (std::abs(lateness) - jitter) / 10;
  }
  // After a rest or a gap, it sets out from where it has been standing.
  if (!received.empty())
    received.back().time = std::max(received.back().time, std::min(playhead, sample.time));
  if (received.size() == kMostKept) received.erase(received.begin());
  received.push_back({sample.time, snapshot});
}

// Two periods behind, so that one lost sample goes unnoticed.
double PoseStream::WantedPlayhead() const { return Time::RealNow() - lag - 2 * (period + jitter); }

std::optional<Snapshot> PoseStream::Play() {
  if (received.empty()) return std::nullopt;
  const double seconds = Time::UnscaledDelta();
  playhead += seconds;
  // The correction is twice the distance, held to the catch-up share: 0.05 behind, the playhead
  // runs at 1.1 times real time, and 0.2 behind at 1.15.
  const double behind = WantedPlayhead() - playhead;
  playhead +=
      std::abs(behind) > kJumpSeconds ? behind : std::clamp(behind * 2, -kCatchUp, kCatchUp) * seconds;

  while (received.size() > 1 && received[1].time <= playhead) received.erase(received.begin());
  // The front is now the last pose the playhead has passed, or one it hasn't reached yet. Without
  // a later pose to blend towards, it is held as it is; nothing is extrapolated.
  if (received.size() == 1 || playhead <= received[0].time) return received[0].snapshot;
  return Blend(received[0], received[1]);
}

Snapshot PoseStream::Blend(const Timed& from, const Timed& to) const {
  const auto seconds = static_cast<float>(to.time - from.time);
  // Play calls this only with the playhead after `from` and before `to`, so `seconds` is above
  // zero and the share lies between 0 and 1.
  const float share = static_cast<float>(playhead - from.time) / seconds;
  const Snapshot& next = to.snapshot;
  // The flags aren't blended; they stay those of `from` until the playhead reaches `to`.
  Snapshot shown = from.snapshot;
  // Over 0.1 seconds, up to 1.5 + 2.5 = 4 metres are blended. Beyond that the old pose stands
  // until the playhead reaches the new one, so nobody is seen gliding across the scene.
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
