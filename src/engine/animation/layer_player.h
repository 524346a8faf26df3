#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace Korvan {

// Plays one layer of a controller: picks its state, keeps time and fades from the states before.
class LayerPlayer {
 public:
  struct Input {
    std::span<const float> values;
    // Sideways and forward.
    Vec2 velocity;
  };

  LayerPlayer(const AnimatorController::Layer& layer, float loopStart)
      : layer(&layer), loopStart(loopStart) {}

  bool Play(std::string_view name);
  std::string_view StateName() const;
  // Appends the messages that fall due.
  void Advance(float seconds, const Input& input, std::vector<std::string_view>& messages);
  void Apply(Pose& pose) const;

 private:
  using State = AnimatorController::State;

  struct Take {
    const State* state = nullptr;
    float phase = 0;
    float weight = 1;
    float fade = 0;
    // With gaits, the clip is the slower of two.
    const AnimationClip* clip = nullptr;
    const AnimationClip* faster = nullptr;
    float fasterShare = 0;
    float heading = 0;
    bool backwards = false;

    bool Finished() const { return !clip || (!clip->loop && phase >= 1); }
    float CyclesPerSecond(const Input& input);
    float MatchGait(float speed);
    void Steer(Vec2 velocity, float seconds);
  };

  const Take& Current() const { return takes[count - 1]; }
  const State* Choose(const Input& input) const;
  void Select(const Input& input);
  bool TurnBackTo(const State* state);
  void Enter(const State* state);
  void Write(const Take& take, Pose& pose) const;

  const AnimatorController::Layer* layer;
  float loopStart;
  // Oldest first; each fades in over those before it.
  std::array<Take, 4> takes;
  int count = 1;
  // What the parameters last asked for. Play overrules it until it changes.
  const State* chosen = nullptr;
  bool overruled = false;
  bool begun = false;
};

}  // namespace Korvan
