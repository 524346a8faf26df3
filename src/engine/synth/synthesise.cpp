/*
 * Renders a recipe to interleaved 16-bit stereo. Each layer's steps become notes, and each note is
 * mixed as one or two voices into a float track that grows as needed. Reverb, loop and scaling
 * follow in that order: the echoes must exist before Wrap can fold them onto the start, and the
 * loudest sample is known only when everything has been added. Noise is seeded from a note's
 * start, so a recipe sounds the same each time.
 */
#include <algorithm>
#include <random>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/synth/recipe.h"

namespace Korvan {
namespace {

using Track = std::vector<Vec2>;

std::size_t Samples(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.f) * kSampleRate); }
float Semitones(float count) { return std::exp2(count / 12); }
// Moves by equal ratios, as the ear hears pitch: halfway from 220 to 880 is 440. Equal ends return
// early, which also spares a pair of zeros the division.
float Glide(Vec2 ends, float t) { return ends.x == ends.y ? ends.x : ends.x * std::pow(ends.y / ends.x, t); }

// "A4" is 440 Hz; "F#3" and "Bb2" are notes too.
float Frequency(std::string_view note) {
  // The dots stand for the black keys, so the index is the number of semitones above C: 0 for C, 9
  // for A.
  const std::size_t letter = note.empty() ? note.npos : std::string_view("C.D.EF.G.A.B").find(note[0]);
  const int accidental = note.size() < 2 ? 0 : (note[1] == '#') - (note[1] == 'b');
  const auto octave = letter == note.npos ? std::nullopt : ParseInt(note.substr(accidental ? 2 : 1));
  if (!octave) throw DataError("\"" + std::string(note) + "\" is no note");
  // "F#3" is 5 + 1 - 9 - 12 = -15 semitones from A4, about 185 Hz.
  return 440 * Semitones(static_cast<float>(static_cast<int>(letter) + accidental - 9 + (*octave - 4) * 12));
}

class Oscillator {
 public:
  Oscillator(Wave wave, unsigned seed) : wave(wave), noise(seed) {}

  float Next(float hertz) {
    const float step = hertz / kSampleRate;
    // The phase carries over between samples, so a changing pitch bends the wave without a click.
    phase = glm::fract(phase + step);
    switch (wave) {
      case Wave::Sine: return std::sin(2 * kPi * phase);
      case Wave::Triangle: return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
      // Two saws half a cycle apart differ by 1 in the first half and -1 in the second, with both
      // jumps rounded.
      case Wave::Square: return Saw(glm::fract(phase + 0.5f), step) - Saw(phase, step);
      case Wave::Saw: return Saw(phase, step);
      case Wave::Noise: return std::uniform_real_distribution(-1.f, 1.f)(noise);
    }
    return 0;
  }

 private:
  // With its jump rounded off, which would otherwise alias into a whine.
  static float Saw(float t, float step) {
    // Each term acts only within one sample of the jump: with a step of 0.01, t = 0.005 gives
    // -0.74 instead of -0.99.
    const float after = std::max(1 - t / step, 0.f), before = std::max(1 - (1 - t) / step, 0.f);
    return 2 * t - 1 + after * after - before * before;
  }

  Wave wave;
  std::minstd_rand noise;
  float phase = 0;
};

// A state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
 public:
  float Lowpass(float input, float hertz, float resonance) {
    // The tangent runs to infinity at half the sample rate, so the cut-off stops at 0.45 of it.
    const float g = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
    // Resonance takes the damping from 1.5 at 0 down to nothing at 1, where the filter would ring
    // on without end.
    const float band = (bandState + g * (input - lowState)) / (1 + g * (g + 1.5f * (1 - resonance)));
    const float low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return low;
  }

 private:
  float bandState = 0, lowState = 0;
};

struct Note {
  Vec2 pitch;
  float start, seconds;
};

void AddVoice(Track& track, const SoundLayer& layer, const Note& note, float detune, float pan) {
  // The release comes after the note's own length, so its tail overlaps the next note.
  const std::size_t first = Samples(note.start), count = Samples(note.seconds + layer.release);
  track.resize(std::max(track.size(), first + count));
  Oscillator oscillator(layer.wave, static_cast<unsigned>(first) + 1);
  Filter low, high;
  // The squares of the two sides add up to 1, so panning keeps the power: 0.71 each in the middle.
  // Clamping allows for a pan that the detune spread pushes past 1.
  const Vec2 sides =
      Vec2(std::sqrt(Clamp01(0.5f - pan / 2)), std::sqrt(Clamp01(0.5f + pan / 2))) * layer.gain;

  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kSampleRate, progress = Clamp01(time / note.seconds);
    const float bend = detune + layer.vibrato.y * std::sin(2 * kPi * layer.vibrato.x * time);
    float sample = oscillator.Next(Glide(note.pitch, progress) * Semitones(bend));
    if (layer.lowpass.x > 0) sample = low.Lowpass(sample, Glide(layer.lowpass, progress), layer.resonance);
    if (layer.highpass > 0) sample -= high.Lowpass(sample, layer.highpass, 0);
    sample *=
        Clamp01(time / layer.attack) * (1 - InverseLerp(note.seconds, note.seconds + layer.release, time));
    if (layer.decay > 0) sample *= std::exp(-time / layer.decay);
    // Drive follows the envelope, so a note distorts less as it fades.
    if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
    track[first + i] += sides * sample;
  }
}

std::vector<Note> NotesOf(const SoundLayer& layer) {
  std::vector<std::string> steps = Split(ReplaceAll(layer.notes, "\n", " "), ' ');
  std::erase(steps, "");
  std::erase(steps, "|");

  std::vector<Note> notes;
  // The index of the first note of the latest step. A "-" lengthens everything from there on, so a
  // whole chord is held, and after a rest nothing is.
  std::size_t sounding = 0;
  // Without steps the bound is 0, so the remainder below never divides by zero.
  for (std::size_t i = 0; i < steps.size() * layer.times; ++i) {
    const std::string& step = steps[i % steps.size()];
    if (step == "-") {
      for (std::size_t held = sounding; held < notes.size(); ++held) notes[held].seconds += layer.seconds;
      continue;
    }
    sounding = notes.size();
    if (step == ".") continue;
    for (const std::string& name : Split(step, '+')) {
      notes.push_back(
          {name == "x" ? layer.pitch : Vec2(Frequency(name)), layer.at + i * layer.seconds, layer.seconds});
    }
  }
  return notes;
}

// A few damped echoes of unrelated lengths, each crossing to the other side.
void AddReverb(Track& track, float amount) {
  track.resize(track.size() + Samples(0.4f + amount * 2));
  // Each line is fed from this copy, so that it doesn't echo the lines before it.
  const Track dry = track;
  for (const std::size_t delay : {1559, 1913, 2399, 2939, 3571, 4273}) {
    Track line(delay);
    Vec2 damped{0};
    for (std::size_t i = 0; i < track.size(); ++i) {
      // The cell was last written delay samples ago, which makes the line a ring; the shortest
      // delay is about 35 ms.
      Vec2& cell = line[i % delay];
      damped += (Vec2(cell.y, cell.x) - damped) * 0.4f;
      track[i] += damped * (amount / 3);
      // The feedback stays at 0.8 or less, so the echoes die away.
      cell = dry[i] + damped * std::min(0.55f + amount / 2, 0.8f);
    }
  }
}

void Wrap(Track& track, std::size_t length) {
  // In a 2 second loop, what sounds at 2.5 seconds is added at 0.5; a shorter track is filled up
  // with silence.
  for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
  track.resize(length);
}

}  // namespace

std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe) {
  Track track;
  for (const SoundLayer& layer : recipe.layers) {
    for (const Note& note : NotesOf(layer)) {
      const float spread = layer.detune == 0 ? 0 : 0.6f;
      AddVoice(track, layer, note, -layer.detune / 2, layer.pan - spread);
      if (spread > 0) AddVoice(track, layer, note, layer.detune / 2, layer.pan + spread);
    }
  }
  if (recipe.reverb > 0) AddReverb(track, recipe.reverb);
  if (recipe.loop > 0) Wrap(track, Samples(recipe.loop));

  // Starts above zero so that a silent track isn't divided by zero.
  float loudest = 1e-6f;
  for (const Vec2& frame : track) loudest = std::max({loudest, std::abs(frame.x), std::abs(frame.y)});
  std::vector<std::int16_t> samples;
  for (const Vec2& frame : track) {
    const Vec2 scaled = frame * (Clamp01(recipe.peak) * 32'767 / loudest);
    samples.push_back(static_cast<std::int16_t>(scaled.x));
    samples.push_back(static_cast<std::int16_t>(scaled.y));
  }
  return samples;
}

}  // namespace Korvan
