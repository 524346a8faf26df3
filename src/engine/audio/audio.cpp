/*
 * Plays clips through voices that keep their own time, with or without a device. Each voice lists
 * itself on construction, and AdvanceAll moves the playing ones on, updates their loudness and
 * ends or loops them. With a device open, a clip held in memory sounds on a mixer channel and a
 * streamed one through Streams. The group functions walk the same list of voices, while volume and
 * mute are read from the group whenever a gain is worked out.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/audio/streams.h"
#include "engine/audio/voice.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/synth/recipe.h"
#include "engine/synth/wav.h"

namespace Korvan {
namespace {

constexpr int kChannels = 48;
constexpr float kFullVolumeWithin = 6, kSilentBeyond = 70;

// The mixer reads a channel's samples on its own thread, so the channel holds on to the clip.
struct Channel {
  Mix_Chunk chunk{};
  Shared<AudioClip> clip;
  // Null on a free channel, and on one playing out the tail of a voice that has ended.
  const Voice* voice = nullptr;
};

// Never destroyed, since voices may outlive any static.
auto& channels = *new std::array<Channel, kChannels>;
auto& voices = *new std::vector<Voice*>;
// Has to come after `voices`, because each Voice adds itself to that list as it is made.
auto& oneShots = *new std::array<Voice, 32>;
bool deviceOpen = false;
float effectsVolume = 1;

struct Group {
  float volume = 1;
  bool muted = false;
};
std::array<Group, 2> groups;

Group& Of(AudioGroup group) { return groups[static_cast<std::size_t>(group)]; }

// -1 for a voice that the device is not playing.
int ChannelOf(const Voice* voice) {
  const auto found = std::ranges::find(channels, voice, &Channel::voice);
  return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

// Ends only the output. The voice keeps its clip, state and position, so Sound can pick up from
// there after a pause.
void Silence(const Voice& voice) {
  Streams::Stop(voice);
  const int channel = ChannelOf(&voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels[channel] = {};
}

// How loud a point is on the left and on the right.
Vec2 HeardFrom(Vec3 point) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return Vec2(1);
  const Vec3 offset = point - camera->Self().Position();
  const float distance = std::max(glm::length(offset), kFullVolumeWithin);
  // A sound directly to the right and at least 6 away gives 0.3 on the left and 1 on the right.
  // Nearer than that, the distance stays at 6, which draws the sound towards the middle.
  const float side = 0.7f * glm::dot(offset, camera->Self().Right()) / distance;
  const float fade = kFullVolumeWithin / distance * InverseLerp(kSilentBeyond, kSilentBeyond / 2, distance);
  return Vec2(Clamp01(1 - side), Clamp01(1 + side)) * fade;
}

}  // namespace

Shared<AudioClip> AudioClip::Streamed(const std::string& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->streamedCount = WavReader(file).SampleCount();
  clip->file = file;
  return clip;
}

float AudioClip::Length() const { return static_cast<float>(SampleCount()) / (2 * kSampleRate); }

std::size_t AudioClip::Read(std::size_t first, std::span<std::int16_t> into) const {
  if (IsStreamed()) return WavReader(file).Read(first, into);
  // Checking `first` before subtracting keeps the unsigned difference from wrapping. With 1000
  // samples, asking for 200 from 900 on gives 100.
  const std::size_t count = first >= samples.size() ? 0 : std::min(into.size(), samples.size() - first);
  std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(first), count, into.begin());
  return count;
}

Voice::Voice() { voices.push_back(this); }

Voice::~Voice() {
  Stop();
  std::erase(voices, this);
}

// The clip is taken by value, so a voice can restart its own clip although Stop lets go of it. A
// null clip leaves the voice stopped.
void Voice::Start(Shared<AudioClip> started, float from) {
  Stop();
  if (!started) return;
  clip = std::move(started);
  position = std::clamp(from, 0.f, clip->Length());
  state = State::Playing;
  Sound();
}

void Voice::Stop() {
  Silence(*this);
  clip = nullptr;
  state = State::Stopped;
  position = 0;
  pausedWithGroup = false;
}

void Voice::SetPaused(bool paused) {
  // Clearing this even when the state stays the same means that a voice paused by hand during a
  // group pause is not resumed by UnPauseGroup.
  pausedWithGroup = false;
  if (state != (paused ? State::Playing : State::Paused)) return;
  state = paused ? State::Paused : State::Playing;
  paused ? Silence(*this) : Sound();
}

Vec2 Voice::Gain() const {
  const Group& shared = Of(group);
  return (point ? HeardFrom(*point) : Vec2(1)) * (shared.muted ? 0 : Clamp01(volume) * shared.volume);
}

float Voice::Level() const {
  constexpr std::size_t kWindow = 2 * kSampleRate / 20;
  if (state != State::Playing) return 0;
  // Doubling after the cast to a whole number keeps the index on a left sample. Early in a clip
  // the window is shorter: at 0.02 s it covers just 20 ms.
  const std::size_t end = std::min(2 * static_cast<std::size_t>(position * kSampleRate), clip->SampleCount());
  std::vector<std::int16_t> window(std::min(end, kWindow));
  window.resize(clip->Read(end - window.size(), window));
  const Vec2 gain = Gain();
  double power = 0;
  for (std::size_t i = 0; i < window.size(); ++i) {
    const double sample = window[i] / 32'767. * gain[i % 2];
    power += sample * sample;
  }
  return window.empty() ? 0 : static_cast<float>(std::sqrt(power / static_cast<double>(window.size())));
}

void Voice::Sound() {
  Silence(*this);
  const std::size_t skipped = 2 * static_cast<std::size_t>(position * kSampleRate);
  // The mixer can repeat only the chunk it is given. A loop begun part way therefore plays the
  // rest once, and Advance calls Sound again at the wrap. A loop from the very start is left to
  // the mixer.
  lastRound = !loop || skipped > 0;
  if (!deviceOpen || skipped >= clip->SampleCount()) return;
  if (clip->IsStreamed()) {
    lastRound = false;
    return Streams::Start(*this, clip, skipped);
  }

  const int free = Mix_GroupAvailable(-1);
  if (free < 0) return;

  const auto bytes = static_cast<Uint32>((clip->samples.size() - skipped) * sizeof(std::int16_t));
  channels[free] = {
      {0, reinterpret_cast<Uint8*>(&clip->samples[skipped]), bytes, MIX_MAX_VOLUME}, clip, this};
  // Mix finds the channel by its voice, so the entry is filled in first, and the volume is set
  // before the first sample plays.
  Mix();
  Mix_PlayChannel(free, &channels[free].chunk, lastRound ? 0 : -1);
}

void Voice::Mix() const {
  if (clip && clip->IsStreamed()) return Streams::Steer(*this);
  const int channel = ChannelOf(this);
  if (channel < 0) return;
  const Vec2 gain = Gain();
  // The louder side sets the channel's volume and panning holds the ratio. A gain of (0.3, 0.6)
  // gives a volume of 77 out of 128, with sides of 127 and 255.
  const float loudest = std::max(gain.x, gain.y);
  const Vec2 sides = loudest > 0 ? gain / loudest * 255.f : Vec2(255);
  Mix_Volume(channel, RoundToInt(loudest * MIX_MAX_VOLUME));
  Mix_SetPanning(channel, static_cast<Uint8>(sides.x), static_cast<Uint8>(sides.y));
}

void Voice::Advance(float seconds) {
  position += seconds;
  Mix();
  if (position < clip->Length()) return;
  if (loop) {
    position = std::fmod(position, clip->Length());
    if (lastRound) Sound();
    return;
  }
  // The device runs a little behind this clock, so it is left to finish.
  if (const int channel = ChannelOf(this); channel >= 0 && lastRound) channels[channel].voice = nullptr;
  // Letting go of the channel and the stream has to come before Stop, which would cut off whatever
  // still belongs to this voice. A channel that the mixer repeats without end is not let go, so
  // Stop halts it.
  Streams::LetFinish(*this);
  Stop();
}

void Voice::PlayOnce(const Shared<AudioClip>& clip, std::optional<Vec3> point, float volume) {
  if (!clip || (point && HeardFrom(*point) == Vec2(0))) return;
  // A free voice, or else the one that has played longest.
  Voice& voice = *std::ranges::max_element(oneShots, {}, [](const Voice& one) {
    return one.GetState() == Voice::State::Stopped ? 1e9f : one.Position();
  });
  voice.volume = volume;
  voice.point = point;
  voice.group = AudioGroup::Effects;
  // Volume, place and group are set by now because Start mixes at once.
  voice.Start(clip);
}

void Voice::AdvanceAll(float seconds) {
  for (Voice* voice : voices) {
    if (voice->state == State::Playing) voice->Advance(seconds);
  }
}

namespace Audio {

bool OpenDevice() {
  deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
  if (deviceOpen) {
    Mix_AllocateChannels(kChannels);
    Streams::Open();
  } else {
    Log::Alert(Log::Level::Warning, "No sound: {}", SDL_GetError());
  }
  return deviceOpen;
}

void CloseDevice() {
  for (Voice* voice : voices) voice->Stop();
  if (!std::exchange(deviceOpen, false)) return;
  Streams::Close();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Stopping the voices does not reach tails that no longer have one. Their clips are let go here,
  // once the mixer is closed and no longer reads them.
  channels = {};
}

void Play(const Shared<AudioClip>& clip, float volume) {
  Voice::PlayOnce(clip, std::nullopt, volume * effectsVolume);
}
void PlayAt(const Shared<AudioClip>& clip, Vec3 point, float volume) {
  Voice::PlayOnce(clip, point, volume * effectsVolume);
}
void Play(std::string_view name, float volume) { Play(Resources::Require<AudioClip>(name), volume); }

// Applied as a sound starts, so those already playing keep their loudness.
void SetEffectsVolume(float volume) { effectsVolume = volume; }

void SetGroupVolume(AudioGroup group, float volume) { Of(group).volume = Clamp01(volume); }
float GroupVolume(AudioGroup group) { return Of(group).volume; }
void SetGroupMuted(AudioGroup group, bool muted) { Of(group).muted = muted; }
bool IsGroupMuted(AudioGroup group) { return Of(group).muted; }

void PauseGroup(AudioGroup group) {
  for (Voice* voice : voices) {
    if (voice->group != group || voice->GetState() != Voice::State::Playing) continue;
    voice->SetPaused(true);
    // Set after SetPaused, which clears it.
    voice->pausedWithGroup = true;
  }
}

void UnPauseGroup(AudioGroup group) {
  for (Voice* voice : voices) {
    if (voice->group == group && voice->pausedWithGroup) voice->SetPaused(false);
  }
}

void StopGroup(AudioGroup group) {
  for (Voice* voice : voices) {
    if (voice->group == group) voice->Stop();
  }
}

float Level(AudioGroup group) {
  float power = 0;
  for (const Voice* voice : voices) {
    const float level = voice->group == group ? voice->Level() : 0;
    // Voices add up by power: levels of 0.3 and 0.4 together give 0.5.
    power += level * level;
  }
  return std::sqrt(power);
}

bool IsPlaying(std::string_view name) {
  return std::ranges::any_of(voices, [name](const Voice* voice) {
    // A playing voice has a clip, since Start sets both and Stop clears both. Paused voices do not
    // count.
    return voice->GetState() == Voice::State::Playing && voice->Clip()->ResourceName() == name;
  });
}

}  // namespace Audio
}  // namespace Korvan
