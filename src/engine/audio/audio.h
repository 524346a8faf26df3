#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace Korvan {

// What the build made of a recipe in content/sounds/, under the recipe's name. Music is streamed: read from
// its file as it plays rather than held in memory.
class AudioClip : public Asset {
 public:
  static Shared<AudioClip> Streamed(const std::string& file);

  float Length() const;
  std::size_t SampleCount() const { return IsStreamed() ? streamedCount : samples.size(); }
  bool IsStreamed() const { return !file.empty(); }
  const std::string& File() const { return file; }
  // Fills `into` from sample `first` on, from memory or from the file, and gives how many it read.
  std::size_t Read(std::size_t first, std::span<std::int16_t> into) const;

  // Left and right in turn; empty for a streamed clip.
  std::vector<std::int16_t> samples;

 private:
  std::string file;
  std::size_t streamedCount = 0;
};

// Every voice is in one group, which scales, mutes, pauses or stops them together.
enum class AudioGroup { Effects, Music };
KORVAN_ENUM(AudioGroup, Effects, Music)

// The main camera hears the sounds that have a place.
namespace Audio {

// Until this succeeds nothing is heard, but every sound still takes its time.
bool OpenDevice();
void CloseDevice();

// These play a clip to its end, across scene loads, among the effects. A null clip is silence.
void Play(const Shared<AudioClip>& clip, float volume = 1);
void PlayAt(const Shared<AudioClip>& clip, Vec3 point, float volume = 1);
// By resource name, such as "sounds/click". Throws when there is no such clip.
void Play(std::string_view name, float volume = 1);

// Scales Play and PlayAt; a source has only its own volume.
void SetEffectsVolume(float volume);

// On top of each voice's own volume; 1 at first.
void SetGroupVolume(AudioGroup group, float volume);
float GroupVolume(AudioGroup group);
// A muted group is silent, but its voices keep their time.
void SetGroupMuted(AudioGroup group, bool muted);
bool IsGroupMuted(AudioGroup group);
// Pauses what the group plays now; UnPauseGroup resumes just those.
void PauseGroup(AudioGroup group);
void UnPauseGroup(AudioGroup group);
void StopGroup(AudioGroup group);

// How loud the group is heard now, after every volume: the root mean square of the last 50 ms of what its
// voices play, where 1 is a full-scale square wave. It is the same with or without a device.
float Level(AudioGroup group);

// Whether anything is playing that clip now.
bool IsPlaying(std::string_view name);

}  // namespace Audio
}  // namespace Korvan
