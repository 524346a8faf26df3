#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Korvan {

// Says what a figure plays: on each layer, the first state whose conditions hold. See docs/animation.md.
class AnimatorController : public Asset {
 public:
  static constexpr int kNone = -1;

  // A clip of a blend, with the speed at which its feet keep to the ground.
  struct Gait {
    Shared<AnimationClip> clip;
    float speed = 1;
    KORVAN_FIELDS(clip, speed)
  };

  struct Condition {
    int parameter;
    char comparison;
    float value;
    bool negated;

    bool Holds(std::span<const float> values) const;
  };

  struct State {
    std::string name;
    // With neither a clip nor gaits, the layers below show through.
    Shared<AnimationClip> clip;
    // Slowest first. Such a state holds only while the figure moves.
    std::vector<Gait> gaits;
    // The legs turn to the way the figure moves.
    bool strafes = false;
    // Conditions, all of which must hold.
    std::vector<Json> given;
    // It can only be entered from the states of these names, if there are any.
    std::vector<std::string> after;
    // A trigger: it starts the state, which then plays once.
    Json on;
    // A parameter that gives the seconds the clip takes.
    Json lasts;
    float fade = 0.15f;
    KORVAN_FIELDS(name, clip, gaits, strafes, given, after, on, lasts, fade)

    std::vector<Condition> conditions;
    int trigger = kNone, duration = kNone;
  };

  struct Layer {
    // Adds to the layers below, instead of replacing the tracks that its clips have.
    bool additive = false;
    std::vector<State> states;
    KORVAN_FIELDS(additive, states)
  };

  static void Describe(Type<AnimatorController>& type);
  void AfterLoad() override;

  int IndexOf(std::string_view parameter) const;

  // With their defaults; the triggers come last. A bool is 0 or 1.
  OrderedMap<std::string, float> parameters;
  std::vector<std::string> triggers;
  std::vector<Layer> layers;
  // The parameters that give the figure's velocity.
  std::string sideways, forward;

 private:
  int Resolve(std::string_view parameter, const Json& where) const;
  Condition ParseCondition(const Json& text) const;
  void Compile(State& state) const;
};

}  // namespace Korvan
