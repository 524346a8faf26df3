#pragma once

#include <string>
#include <vector>

#include "engine/core/describe.h"

namespace Korvan {

// A movement, authored as a few keys a joint and baked into evenly spaced frames. See docs/animation.md.
class AnimationClip : public Asset {
 public:
  // Each list is empty, or has one value for a still track, or one a frame.
  struct Track {
    std::string joint;
    std::vector<Quat> turns;
    std::vector<Vec3> moves;
  };
  static constexpr int kFrames = 33;

  static void Describe(Type<AnimationClip>& type);
  void AfterLoad() override;

  float seconds = 1;
  bool loop = false;
  // Named messages, by the share of the clip at which they are sent.
  OrderedMap<float, std::string> messages;

  std::vector<Track> tracks;
  // Weights, in x; see Rig.
  std::vector<Vec3> aims, holds;

 private:
  Track& TrackOf(const std::string& joint);
  std::vector<Vec3> Bake(const Json& keys) const;
  void MirrorLeftSide();

  OrderedMap<std::string, Json> turn, move;
  Json aim, hold;
  std::vector<float> times;
  bool alternate = false;
};

}  // namespace Korvan
