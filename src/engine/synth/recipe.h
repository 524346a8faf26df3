#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/describe.h"

namespace Korvan {

inline constexpr int kSampleRate = 44'100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
KORVAN_ENUM(Wave, Sine, Triangle, Square, Saw, Noise)

// One voice of a sound. A pair of frequencies glides from the first to the second over each note.
struct SoundLayer {
  Wave wave = Wave::Sine;
  Vec2 pitch{440};
  // Steps such as "A2 - . E3+G3 x": a note, held on, a rest, a chord, and the layer's own pitch.
  std::string notes = "x";
  float at = 0;
  // The length of a step.
  float seconds = 0.2f;
  int times = 1;

  float gain = 1;
  float attack = 0.002f;
  // The time in which a note falls to a third; 0 sustains it.
  float decay = 0;
  float release = 0.02f;
  float pan = 0;

  Vec2 lowpass{0};
  float resonance = 0;
  float highpass = 0;
  float drive = 0;
  // Hertz and semitones.
  Vec2 vibrato{0};
  // Doubles the voice this many semitones apart, one on each side.
  float detune = 0;

  KORVAN_FIELDS(wave, pitch, notes, at, seconds, times, gain, attack, decay, release, pan, lowpass, resonance,
                highpass, drive, vibrato, detune)
};

// How a sound or a piece of music is made. The build turns each of content/sounds/ into a clip of its name.
struct SoundRecipe : Asset {
  std::vector<SoundLayer> layers;
  // The loudest sample, from 0 to 1.
  float peak = 0.7f;
  float reverb = 0;
  // Makes the sound exactly this long, with whatever rings on wrapped around to its start.
  float loop = 0;

  KORVAN_FIELDS(layers, peak, reverb, loop)
};

// Left and right in turn. Throws DataError for a malformed note.
std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe);

}  // namespace Korvan
