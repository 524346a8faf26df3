#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/core/describe.h"

namespace Korvan {

// A movement, authored as a few keys a joint and baked into evenly spaced frames. See docs/animation.md.
class AnimationClip : public Asset {
 public:
  static void Describe(Type<AnimationClip>& type);
  void AfterLoad() override;

  // Both touch only what the clip has tracks for. `phase` runs from 0 to 1.
  void Write(Pose& pose, float phase) const;
  void Add(Pose& pose, float phase) const;

  float seconds = 1;
  bool loop = false;
  // The phases at which each named message is sent.
  OrderedMap<std::string, std::vector<float>> messages;

 private:
  template <class Value>
  struct Track {
    int joint;
    std::vector<Value> frames;
  };

  std::vector<Vec3> Bake(const Json& keys) const;
  void BakeTracks(const OrderedMap<std::string, Json>& authored, Vec3 mirror, const auto& keep) const;

  OrderedMap<std::string, Json> turn, move;
  Json aim, hold;
  std::vector<float> times;
  bool alternate = false;

  std::vector<Track<Quat>> turns;
  std::vector<Track<Vec3>> moves;
  // Weights, in x.
  std::vector<Vec3> aims, holds;
};

}  // namespace Korvan
