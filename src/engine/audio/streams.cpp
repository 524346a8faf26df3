/*
 * Mixes up to four streamed clips into the music output. The game's side fills, steers and empties
 * the slots, while MixAll adds their samples together whenever the mixer asks for more, both under
 * `guard`. A slot is free when it has no reader, which happens through Stop or Close, or in MixAll
 * once a stream that doesn't loop reaches its end.
 */
#include "engine/audio/streams.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/synth/wav.h"

namespace Korvan::Streams {
namespace {

struct Stream {
  std::unique_ptr<WavReader> reader;
  // Held so that the file's clip outlives the stream.
  Shared<AudioClip> clip;
  // Null once the stream plays out on its own.
  const Voice* voice = nullptr;
  std::size_t next = 0;
  Vec2 gain{0};
  bool loop = false;

  explicit operator bool() const { return static_cast<bool>(reader); }
};

// The mixer's thread reads these while the game's thread steers them.
std::mutex guard;
// Allocated and never freed, so the slots stay valid while other static objects are destroyed at
// exit.
auto& streams = *new std::array<Stream, 4>;

Stream* Of(const Voice& voice) {
  const auto found = std::ranges::find(streams, &voice, &Stream::voice);
  return found == streams.end() ? nullptr : &*found;
}

Stream* Free() {
  const auto found = std::ranges::find_if(streams, [](const Stream& stream) { return !stream; });
  return found == streams.end() ? nullptr : &*found;
}

// Adds the next `mixed.size()` samples of the stream, and tells whether it goes on.
bool MixInto(Stream& stream, std::span<float> mixed, std::span<std::int16_t> block) {
  std::size_t done = 0;
  while (done < mixed.size()) {
    const std::size_t read = stream.reader->Read(stream.next, block.first(mixed.size() - done));
    // Samples alternate left and right, so an even place takes gain[0] and an odd one gain[1].
    for (std::size_t i = 0; i < read; ++i) mixed[done + i] += block[i] * stream.gain[(done + i) % 2];
    done += read;
    stream.next += read;
    if (read == 0 || stream.next >= stream.reader->SampleCount()) {
      if (!stream.loop) return false;
      stream.next = 0;
    }
  }
  return true;
}

void MixAll(void*, Uint8* bytes, int length) {
  // An even size, so that each part starts on a left sample. A request of 40,000 bytes is 20,000
  // samples, mixed as 16,384 and then 3,616.
  static std::array<float, 16'384> mixed;
  static std::array<std::int16_t, 16'384> block;
  const std::span out(reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(length) / 2);
  const std::lock_guard lock(guard);
  for (std::size_t start = 0; start < out.size(); start += mixed.size()) {
    const std::span part = out.subspan(start, std::min(mixed.size(), out.size() - start));
    const std::span sum = std::span(mixed).first(part.size());
    std::ranges::fill(sum, 0.f);
    for (Stream& stream : streams) {
      if (stream && !MixInto(stream, sum, block)) stream = {};
    }
    // Streams can add up past 16 bits: 30,000 and 10,000 are held at 32,767.
    std::ranges::transform(sum, part.begin(), [](float sample) {
      return static_cast<std::int16_t>(std::clamp(sample, -32'768.f, 32'767.f));
    });
  }
}

}  // namespace

void Open() { Mix_HookMusic(MixAll, nullptr); }

void Close() {
  Mix_HookMusic(nullptr, nullptr);
  const std::lock_guard lock(guard);
  streams = {};
}

void Start(const Voice& voice, const Shared<AudioClip>& clip, std::size_t first) {
  // The file is opened before the lock is taken, so the mixer's thread doesn't wait for it.
  auto reader = std::make_unique<WavReader>(clip->File());
  const std::lock_guard lock(guard);
  Stream* stream = Of(voice);
  // A voice that already streams gets its own slot again. An odd `first` is rounded down, 7 to 6,
  // to begin on a left sample.
  if (!stream) stream = Free();
  if (!stream) return Log::Warning("Too many streams at once: {} is not heard", clip->ResourceName());
  *stream = {std::move(reader), clip, &voice, first & ~std::size_t{1}, voice.Gain(), voice.loop};
}

void Stop(const Voice& voice) {
  const std::lock_guard lock(guard);
  if (Stream* stream = Of(voice)) *stream = {};
}

void LetFinish(const Voice& voice) {
  const std::lock_guard lock(guard);
  // From here on Stop and Steer no longer find the stream, and the voice's next Start takes
  // another slot.
  if (Stream* stream = Of(voice)) stream->voice = nullptr;
}

void Steer(const Voice& voice) {
  const std::lock_guard lock(guard);
  if (Stream* stream = Of(voice)) {
    stream->gain = voice.Gain();
    stream->loop = voice.loop;
  }
}

}  // namespace Korvan::Streams
