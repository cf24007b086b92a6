// A small synthesiser for the game's own sounds: tones with envelopes, filtered noise,
// pitch sweeps, mixed into a float buffer and finished into a 16-bit clip. Loops are
// made seamless (periodic tones, or a crossfade of the tail into the head).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace ds::synth {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;  // level held after the decay
  float release = 0.1f;  // at the end of the note
  float Level(float t, float duration) const;
};

struct Tone {
  float start = 0, duration = 0.2f;  // seconds
  float frequency = 440, endFrequency = 0;  // endFrequency > 0: a glide
  float amplitude = 0.3f;
  Wave wave = Wave::Sine;
  Envelope envelope;
  float vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
  // extra partials as (multiple, relative amplitude), for bells and organs
  std::vector<std::pair<float, float>> partials;
};

struct Noise {
  float start = 0, duration = 0.2f;
  float amplitude = 0.2f;
  float lowpassHz = 4000;   // 0: no lowpass
  float highpassHz = 0;     // 0: no highpass
  Envelope envelope;
  float crackle = 0;        // 0..1: share of sparse grains (soil, gravel)
  uint32_t seed = 1;
};

class ClipWriter {
 public:
  ClipWriter(float seconds, int sample_rate = 22050);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Multiplies everything by a slow wobble (motors, sirens); periodic in the clip length
  // when `hz` times the length is whole.
  void Tremolo(float hz, float depth);
  void Lowpass(float hz);

  // Normalises to `peak` (0..1) with a soft limiter; `loop` crossfades the last
  // `crossfade` seconds into the start so the clip repeats without a click.
  AudioClip Finish(std::string name, float peak, bool loop, float crossfade = 0);

  int sampleRate() const { return rate_; }
  std::vector<float>& buffer() { return buf_; }

 private:
  int rate_;
  std::vector<float> buf_;
};

inline float Note(int semitones_from_a4) { return 440.0f * std::pow(2.0f, semitones_from_a4 / 12.0f); }

}  // namespace ds::synth
