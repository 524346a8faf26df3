/*
 * Plays one layer of a controller: picks a state, fades to it and writes the result into a pose.
 * Advance first lets Select choose and, if need be, enter a state, then moves the takes on and
 * drops those that are fully covered. The first `count` takes run from oldest to newest, and Apply
 * blends them in that order over the layers below. `chosen` is what the conditions last asked for,
 * while `overruled` keeps them from replacing a state started by Play.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <utility>

namespace Korvan {
namespace {

constexpr int kNone = AnimatorController::kNone;
constexpr float kStandingSpeed = 0.1f;
// In degrees, so half a turn takes a third of a second.
constexpr float kSteeringPerSecond = 540;
// Two thresholds, so that the legs don't flutter when the stick rests between them.
constexpr float kStartBacking = 112, kStopBacking = 100;

// Finds phases passed between `from` and `to` in either direction, and needs `to` before it is
// wrapped. Going from 0.9 to 1.1, a message at 0 is sent because the floor goes from 0 to 1; one
// at 0.5 is not, as 0.4 and 0.6 both floor to 0.
void CollectMessages(const AnimationClip& clip, float from, float to,
                     std::vector<std::string_view>& messages) {
  for (const auto& [name, phases] : clip.messages) {
    for (float at : phases) {
      if (std::floor(from - at) != std::floor(to - at)) messages.push_back(name);
    }
  }
}

}  // namespace

bool LayerPlayer::Play(std::string_view name) {
  const auto state = std::ranges::find(layer->states, name, &State::name);
  if (state == layer->states.end()) return false;
  // A state that is already playing carries on, except for a triggered one that has finished,
  // which starts again.
  if (StateName() != name || (state->trigger != kNone && Current().Finished())) Enter(&*state);
  overruled = true;
  return true;
}

std::string_view LayerPlayer::StateName() const {
  return Current().state ? std::string_view(Current().state->name) : std::string_view();
}

// The order of the states is their priority. Null means that none fits, and the layer then lets
// those below show through.
const AnimatorController::State* LayerPlayer::Choose(const Input& input) const {
  for (const State& state : layer->states) {
    if (!std::ranges::all_of(state.conditions,
                             [&](const auto& condition) { return condition.Holds(input.values); })) {
      continue;
    }
    const bool follows =
        state.after.empty() || std::ranges::find(state.after, StateName()) != state.after.end();
    // `after` restricts only entering. Once the state plays, the current name is its own, which
    // need not be in the list.
    if (!follows && &state != Current().state) continue;
    if (!state.gaits.empty() && glm::length(input.velocity) < kStandingSpeed) continue;
    if (state.trigger == kNone || input.values[state.trigger] != 0) return &state;
    // The trigger is cleared after one pose, so a triggered state stays chosen by this line until
    // it has finished, as long as its conditions hold.
    if (&state == Current().state && !Current().Finished()) return &state;
  }
  return nullptr;
}

void LayerPlayer::Select(const Input& input) {
  const State* wanted = Choose(input);
  const bool triggered = wanted && wanted->trigger != kNone && input.values[wanted->trigger] != 0;
  // A triggered state that Play has cut short is no longer chosen, but nothing new was asked for.
  const bool cutShort = chosen && chosen->trigger != kNone && chosen != Current().state;
  // Play's state gives way only when the conditions' choice changes. Before the first Advance
  // nothing has been chosen yet, so that first choice doesn't count as a change.
  if (begun && wanted != chosen && !cutShort) overruled = false;
  chosen = wanted;
  // A trigger enters its state even if that is already playing, which restarts it.
  if (triggered || (!overruled && wanted != Current().state)) Enter(wanted);
}

// A lasting state that was still fading out takes up where it is, so that flickering conditions cause no
// jump.
bool LayerPlayer::TurnBackTo(const State* state) {
  if (count != 2 || takes[0].state != state ||
      (state && (state->trigger != kNone || state->duration != kNone))) {
    return false;
  }
  std::swap(takes[0], takes[1]);
  takes[1].fade = takes[0].fade;
  // If the newer take had reached 0.3, the older one comes back at 0.7. Smoothstep is symmetric,
  // so the picture is the same before and after the swap.
  takes[1].weight = 1 - std::exchange(takes[0].weight, 1);
  return true;
}

void LayerPlayer::Enter(const State* state) {
  if (TurnBackTo(state)) return;
  // A state that plays nothing lets go as fast as the last one came.
  const State* paced = state ? state : Current().state;
  // The very first state has no fade and shows at once.
  Take take{.state = state, .weight = 0, .fade = begun && paced ? paced->fade : 0};
  // For gaits this is only a start; MatchGait picks the clips anew from the speed.
  if (state) take.clip = state->gaits.empty() ? state->clip.get() : state->gaits.front().clip.get();
  if (take.clip && take.clip->loop) take.phase = loopStart;
  // When all places are taken the oldest take is dropped, and the next one becomes the base at
  // full weight.
  if (count == std::ssize(takes)) {
    std::shift_left(takes.begin(), takes.end(), 1);
    takes[0].weight = 1;
    --count;
  }
  takes[count++] = take;
}

// Mixes the gaits on either side of the speed, and paces them so that the feet don't slide.
float LayerPlayer::Take::MatchGait(float speed) {
  const auto& gaits = state->gaits;
  // Ends at the last gait that is no faster than the speed, or at the first one. Beyond the
  // fastest gait, both sides are that gait.
  std::size_t i = 0;
  while (i + 1 < gaits.size() && gaits[i + 1].speed <= speed) ++i;
  const auto &slow = gaits[i], &fast = gaits[std::min(i + 1, gaits.size() - 1)];
  clip = slow.clip.get();
  faster = fast.clip.get();
  fasterShare = InverseLerp(slow.speed, fast.speed, speed);
  // Played by name on the spot, or fading out after a stop.
  if (speed < kStandingSpeed) return 1 / clip->seconds;
  // Speed times seconds is the distance covered in one cycle. With a walk of 2 over 1 second and a
  // run of 6 over 0.5, the strides are 2 and 3; at speed 4 the mix is 2.5, giving 1.6 cycles a
  // second.
  return speed / Lerp(slow.speed * clip->seconds, fast.speed * faster->seconds, fasterShare);
}

float LayerPlayer::Take::CyclesPerSecond(const Input& input) {
  if (!state->gaits.empty()) return MatchGait(glm::length(input.velocity)) * (backwards ? -1 : 1);
  // A duration of 0 or less falls back on the clip's own length.
  const float asked = state->duration == kNone ? 0 : input.values[state->duration];
  return 1 / (asked > 0 ? asked : clip->seconds);
}

// The legs point along the velocity or, walking backwards, against it.
void LayerPlayer::Take::Steer(Vec2 velocity, float seconds) {
  // Too slow to have a clear direction, so the last heading stays.
  if (glm::length(velocity) < kStandingSpeed) return;
  // With x first, 0 degrees is straight ahead and 180 straight back.
  const float direction = glm::degrees(std::atan2(velocity.x, velocity.y));
  // At 105 degrees the legs keep whichever way they were going: 112 must be passed to start
  // backing, and 100 undercut to stop.
  backwards = std::abs(direction) > (backwards ? kStopBacking : kStartBacking);
  if (!state->strafes) return;
  heading =
      MoveTowards(heading, backwards ? DeltaAngle(180, direction) : direction, kSteeringPerSecond * seconds);
}

void LayerPlayer::Advance(float seconds, const Input& input, std::vector<std::string_view>& messages) {
  Select(input);
  begun = true;
  int oldestSeen = 0;
  for (int i = 0; i < count; ++i) {
    Take& take = takes[i];
    take.weight = take.fade > 0 ? std::min(take.weight + seconds / take.fade, 1.f) : 1;
    // A take at full weight hides all older ones. Weights of 1, 0.6 and 1 leave only the last
    // take.
    if (take.weight == 1) oldestSeen = i;
    if (take.Finished()) continue;

    if (!take.state->gaits.empty()) take.Steer(input.velocity, seconds);
    float phase = take.phase + take.CyclesPerSecond(input) * seconds;
    if (!take.clip->loop) phase = Clamp01(phase);
    // Only the newest take sends messages, so a state that is fading out falls silent.
    if (i == count - 1) CollectMessages(*take.clip, take.phase, phase, messages);
    // Subtracting the floor also wraps backward steps: -0.1 becomes 0.9.
    take.phase = take.clip->loop ? phase - std::floor(phase) : phase;
  }
  std::shift_left(takes.begin(), takes.begin() + count, oldestSeen);
  count -= oldestSeen;
}

void LayerPlayer::Write(const Take& take, Pose& pose) const {
  if (!take.clip) return;
  // An additive layer adds just this clip; the faster gait and the heading below are not applied.
  if (layer->additive) return take.clip->Add(pose, take.phase);
  take.clip->Write(pose, take.phase);
  if (take.fasterShare > 0) {
    // Both gaits are read at the same phase, which keeps their steps together during the mix.
    Pose faster = pose;
    take.faster->Write(faster, take.phase);
    pose.BlendTo(faster, take.fasterShare);
  }
  if (take.state->strafes) pose.heading = take.heading;
}

void LayerPlayer::Apply(Pose& pose) const {
  if (count == 1) return Write(takes[0], pose);
  // Each take is written over the pose of the layers below, not over the older take. Fading to a
  // state without a clip therefore fades back to those layers.
  const Pose below = pose;
  Write(takes[0], pose);
  for (int i = 1; i < count; ++i) {
    Pose newer = below;
    Write(takes[i], newer);
    // Weights grow evenly with time, and smoothstep eases both ends of the fade.
    pose.BlendTo(newer, glm::smoothstep(0.f, 1.f, takes[i].weight));
  }
}

}  // namespace Korvan
