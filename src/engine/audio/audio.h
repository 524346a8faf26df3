#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Korvan {

// What the build made of a recipe in content/sounds/, under the recipe's name.
class AudioClip : public Asset {
 public:
  float Length() const;

  // Left and right in turn.
  std::vector<std::int16_t> samples;
};

// The main camera hears the sounds that have a place.
namespace Audio {

// Until this succeeds nothing is heard, but every sound still takes its time.
bool OpenDevice();
void CloseDevice();

// These play a clip to its end, across scene loads. A null clip is silence.
void Play(const Shared<AudioClip>& clip, float volume = 1);
void PlayAt(const Shared<AudioClip>& clip, Vec3 point, float volume = 1);
// By resource name, such as "sounds/click". Throws when there is no such clip.
void Play(std::string_view name, float volume = 1);

// Scales Play and PlayAt; a source has only its own volume.
void SetEffectsVolume(float volume);

// Whether anything is playing that clip now.
bool IsPlaying(std::string_view name);

}  // namespace Audio
}  // namespace Korvan
