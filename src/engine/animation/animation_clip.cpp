/*
 * Turns authored keys into evenly spaced frames at load and samples those frames into a Pose
 * during play. AfterLoad bakes each track: the keys get neighbours at both ends, a cubic curve
 * runs through them, and it is read at 49 points. A clip that alternates also gets mirrored tracks
 * for the right side. Write and Add then only mix two neighbouring frames. Times and phases are
 * fractions of the clip, not seconds.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <functional>

#include "engine/core/strings.h"

namespace Korvan {
namespace {

// A baked track has one frame more than this, so that its last one is the clip's end.
constexpr int kSteps = 48;

struct Key {
  float time;
  Vec3 value;
};

// A plain number lands in x, which is where Write reads the weights of `aim` and `hold`.
Vec3 ReadKey(const Json& key) {
  return key.IsList() ? FromJson<Vec3>(key) : Vec3(FromJson<float>(key), 0, 0);
}

// Flat wherever an axis turns round, so that a curve never overshoots its keys and a planted foot stays down.
Vec3 Slope(const Key& before, const Key& at, const Key& after) {
  // The three times must differ, or this divides by zero; Bake's checks and PadEnds see to that.
  const Vec3 in = (at.value - before.value) / (at.time - before.time);
  const Vec3 out = (after.value - at.value) / (after.time - at.time);
  Vec3 slope{0};
  for (int axis = 0; axis < 3; ++axis) {
    // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. With opposite
    // signs or a zero the slope stays 0.
    if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
  }
  return slope;
}

// The first and the last key only shape the curve's ends.
Vec3 CurveAt(const std::vector<Key>& keys, float time) {
  // Reads one key before and two after `i`, so it needs at least four keys, padding included. The
  // search stops while keys[i + 2] still exists.
  std::size_t i = 1;
  while (i + 3 < keys.size() && keys[i + 1].time <= time) ++i;
  const Key &from = keys[i], &to = keys[i + 1];
  // The clamp holds the end value where a clip's keys start after 0 or end before 1 and it doesn't
  // loop.
  const float span = to.time - from.time, t = Clamp01((time - from.time) / span), rest = 1 - t;
  const Vec3 leaving = Slope(keys[i - 1], from, to), arriving = Slope(from, to, keys[i + 2]);
  // A cubic Hermite curve, written as an eased blend plus a term for the two slopes. That term
  // vanishes at both keys, so the curve passes through them. Slopes are per unit of phase, hence
  // the factor `span`.
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         (leaving * rest - arriving * t) * (t * rest * span);
}

void PadEnds(std::vector<Key>& keys, bool loop) {
  const Key first = keys[0], second = keys[1], last = keys.back();
  if (loop) {
    keys.insert(keys.begin(), {last.time - 1, last.value});
    keys.insert(keys.end(), {{first.time + 1, first.value}, {second.time + 1, second.value}});
  } else {
    keys.insert(keys.begin(), {first.time - 1, first.value});
    keys.push_back({last.time + 1, last.value});
  }
}

// The other side's track, half a cycle later.
std::vector<Vec3> Alternated(std::vector<Vec3> frames, Vec3 mirror) {
  for (Vec3& frame : frames) frame *= mirror;
  if (frames.size() > 1) {
    // Only the first 48 frames rotate, by 24, so the old frame 24 comes first. The last frame
    // stands for the end of the cycle and is then copied from the new first one.
    std::rotate(frames.begin(), frames.begin() + kSteps / 2, frames.end() - 1);
    frames.back() = frames.front();
  }
  return frames;
}

// One frame means a constant. Phase 0.5 falls on frame 24. At phase 1 the index is capped at 47
// and the mix is 1, which gives the last frame without reading past it.
template <class Value>
Value Sample(const std::vector<Value>& frames, float phase) {
  if (frames.size() == 1) return frames[0];
  const float place = phase * kSteps;
  const int frame = std::min(static_cast<int>(place), kSteps - 1);
  return Mix(frames[frame], frames[frame + 1], place - frame);
}

}  // namespace

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("seconds", &AnimationClip::seconds).Field("loop", &AnimationClip::loop);
  type.Field("times", &AnimationClip::times).Field("alternate", &AnimationClip::alternate);
  type.Field("turn", &AnimationClip::turn).Field("move", &AnimationClip::move);
  type.Field("aim", &AnimationClip::aim).Field("hold", &AnimationClip::hold);
  type.Field("messages", &AnimationClip::messages);
}

// Null yields no frames, meaning no track; a single value yields one frame, and two or more keys
// yield 49.
std::vector<Vec3> AnimationClip::Bake(const Json& authored) const {
  if (authored.IsNull()) return {};
  if (!authored.IsList()) return {ReadKey(authored)};
  const Json::List& values = authored.AsList();
  if (values.empty()) authored.Fail("a track needs a key");
  if (values.size() == 1) return {ReadKey(values[0])};

  // The shared times apply only to tracks with as many keys; the others are spaced evenly.
  const bool timed = times.size() == values.size();
  if (timed && std::ranges::adjacent_find(times, std::greater_equal{}) != times.end()) {
    authored.Fail("the clip's times must rise");
  }
  // The first key returns one cycle later, so with a first time of 0 a key at 1 would coincide
  // with it.
  if (timed && loop && times.back() >= 1) authored.Fail("a loop's times must stay below 1");
  // A loop has one more gap, from the last key back to the first. Four keys lie at 0, 0.25, 0.5
  // and 0.75 in a loop, and at 0, 1/3, 2/3 and 1 otherwise.
  const auto gaps = static_cast<float>(loop ? values.size() : values.size() - 1);
  std::vector<Key> keys;
  for (std::size_t i = 0; i < values.size(); ++i)
    keys.push_back({timed ? times[i] : i / gaps, ReadKey(values[i])});
  PadEnds(keys, loop);

  std::vector<Vec3> frames;
  for (int step = 0; step <= kSteps; ++step)
    frames.push_back(CurveAt(keys, static_cast<float>(step) / kSteps));
  return frames;
}

// Hands each baked track to `keep` with its joint's number. With `alternate`, a joint ending in
// "Left" also supplies its counterpart, unless that one has a track of its own in the same map.
void AnimationClip::BakeTracks(const OrderedMap<std::string, Json>& authored, Vec3 mirror,
                               const auto& keep) const {
  for (const auto& [joint, keys] : authored) {
    const std::vector<Vec3> frames = Bake(keys);
    if (frames.empty()) continue;
    keep(JointNumber(joint), frames);
    if (!alternate || !joint.ends_with("Left")) continue;
    const std::string other = ReplaceAll(joint, "Left", "Right");
    if (!authored.Contains(other)) keep(JointNumber(other), Alternated(frames, mirror));
  }
}

void AnimationClip::AfterLoad() {
  // Playback divides by this length.
  if (seconds <= 0) throw DataError("a clip must last longer than 0 seconds");
  turns.clear();
  moves.clear();
  // Mirroring left to right flips a position's x, while a rotation keeps its x angle and flips y
  // and z.
  BakeTracks(move, {-1, 1, 1},
             [&](int joint, const std::vector<Vec3>& frames) { moves.push_back({joint, frames}); });
  BakeTracks(turn, {1, -1, -1}, [&](int joint, const std::vector<Vec3>& frames) {
    turns.push_back({joint, {}});
    // The curve is drawn through angles in degrees, and only the finished frames become
    // quaternions.
    for (const Vec3& degrees : frames) turns.back().frames.push_back(Euler(degrees));
  });
  aims = Bake(aim);
  holds = Bake(hold);
}

void AnimationClip::Write(Pose& pose, float phase) const {
  for (const auto& [joint, frames] : turns) pose.joints[joint].rotation = Sample(frames, phase);
  for (const auto& [joint, frames] : moves) pose.joints[joint].position = Sample(frames, phase);
  if (!aims.empty()) pose.aim = Sample(aims, phase).x;
  if (!holds.empty()) pose.hold = Sample(holds, phase).x;
}

// Offsets build on what the pose already holds; the weights for aim and hold are left alone.
void AnimationClip::Add(Pose& pose, float phase) const {
  for (const auto& [joint, frames] : turns) pose.joints[joint].rotation *= Sample(frames, phase);
  for (const auto& [joint, frames] : moves) pose.joints[joint].position += Sample(frames, phase);
}

}  // namespace Korvan
