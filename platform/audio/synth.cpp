/*
 * Sums tones and noise into one mono float buffer, whose length is fixed at construction, and
 * turns it into a 16-bit clip. Both Add methods mix on top of what is there and cut off whatever
 * runs past the end. Tremolo and Lowpass rework the whole buffer, so they affect what was added
 * before them and not what comes later. Finish works on a copy, which leaves the buffer free for
 * more changes or another Finish.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace ds::synth {

namespace {

constexpr float kTau = 6.28318530718f;

// A sine table: the sound bank is made at start-up, and a table lookup is several
// times cheaper than std::sin for the million-odd samples of the music.
constexpr int kTable = 4096;
struct SineTable {
  // The extra entry lets the interpolation read i + 1 when i is 4095.
  float v[kTable + 1];
  SineTable() {
    for (int i = 0; i <= kTable; ++i) v[i] = std::sin(kTau * i / kTable);
  }
};
const SineTable kSine;  // built once at start-up, read without a guard

inline float FastSin(double cycles) {  // sin(2 pi cycles)
  // The cast rounds toward zero, so negative input needs the added 1: -0.25 becomes 0.75.
  const double p = cycles - static_cast<double>(static_cast<int64_t>(cycles)) + (cycles < 0 ? 1.0 : 0.0);
  const float x = static_cast<float>(p) * kTable;
  // A negative whole number gives p = 1 and x = 4096; the clamp makes that i = 4095 with f = 1,
  // which reads the last entry.
  const int i = std::min(static_cast<int>(x), kTable - 1);
  const float f = x - i;
  return kSine.v[i] + (kSine.v[i + 1] - kSine.v[i]) * f;
}

float Osc(Wave w, float phase) {  // phase in cycles
  float p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return FastSin(p);
    // Starts at its peak: 1 at p = 0, -1 at p = 0.5.
    case Wave::Triangle: return 4.0f * std::fabs(p - 0.5f) - 1.0f;
    case Wave::Square: return p < 0.5f ? 0.8f : -0.8f;
    case Wave::Saw: return 2.0f * p - 1.0f;
  }
  return 0;
}

struct Rng {
  uint32_t s;
  float Next() {  // -1..1
    // A state of 0 would stay 0 and return -1 for good; the noise seeding adds 1, so seed 0 starts
    // from 1.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
  }
};

}  // namespace

float Envelope::Level(float t, float duration) const {
  if (t < 0 || t > duration) return 0;
  float level;
  if (t < attack) level = t / std::max(attack, 1e-5f);
  else if (t < attack + decay) level = 1.0f - (1.0f - sustain) * (t - attack) / std::max(decay, 1e-5f);
  else level = sustain;
  const float left = duration - t;
  // The release scales whatever level was reached, so in a short note it can overlap the attack or
  // decay. With the defaults and a duration of 0.2, t = 0.15 gives 0.7 * 0.5 = 0.35.
  if (left < release) level *= left / std::max(release, 1e-5f);
  return level;
}

ClipWriter::ClipWriter(float seconds, int sample_rate)
    : rate_(sample_rate), buf_(static_cast<size_t>(std::max(0.0f, seconds) * sample_rate), 0.0f) {}

void ClipWriter::Add(const Tone& tone) {
  const size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * rate_);
  const size_t count = static_cast<size_t>(tone.duration * rate_);
  double phase = 0;
  const float dt = 1.0f / rate_;
  // The glide is in octaves per second, which makes the pitch move evenly to the ear: 440 to 880
  // Hz in 0.5 s gives 2, and about 622 Hz halfway. It needs a frequency above 0.
  const float glide = tone.endFrequency > 0 ? std::log2(tone.endFrequency / tone.frequency) / tone.duration : 0;
  for (size_t i = 0; i < count && first + i < buf_.size(); ++i) {
    const float t = i * dt;
    float f = tone.frequency;
    if (tone.endFrequency > 0) f = tone.frequency * std::exp2(glide * t);
    // a semitone-scaled wobble; 2^(x/12) ~ 1 + x ln2 / 12 for the small depths used
    if (tone.vibratoDepth > 0) f *= 1.0f + 0.0577623f * tone.vibratoDepth * FastSin(tone.vibratoHz * t);
    // Adding up the phase step by step keeps the wave continuous while glide and vibrato change f.
    phase += f * dt;
    float v = Osc(tone.wave, static_cast<float>(phase - std::floor(phase)));
    // Partials use the unwrapped phase, because with a multiple of 2.5 a phase wrapped after one
    // cycle would jump by half a turn.
    for (auto [mult, amp] : tone.partials) v += amp * FastSin(phase * mult);
    buf_[first + i] += v * tone.amplitude * tone.envelope.Level(t, tone.duration);
  }
}

void ClipWriter::Add(const Noise& noise) {
  const size_t first = static_cast<size_t>(std::max(0.0f, noise.start) * rate_);
  const size_t count = static_cast<size_t>(noise.duration * rate_);
  Rng rng{noise.seed * 2654435761u + 1};
  const float dt = 1.0f / rate_;
  // A coefficient of 1 lets the input straight through. At 4000 Hz and a rate of 22050 it is about
  // 0.68.
  const float lp = noise.lowpassHz > 0 ? 1.0f - std::exp(-kTau * noise.lowpassHz * dt) : 1.0f;
  const float hp = noise.highpassHz > 0 ? std::exp(-kTau * noise.highpassHz * dt) : 0.0f;
  float low = 0, high_prev_in = 0, high = 0;
  for (size_t i = 0; i < count && first + i < buf_.size(); ++i) {
    float n = rng.Next();
    if (noise.crackle > 0) {
      // sparse grains: most samples quiet, a few loud ticks
      float gate = rng.Next();
      // At crackle 1 the gate passes about 5% of samples at four times their level and silences
      // the rest; at 0.5 about 2.5% pass and the rest are halved.
      n *= gate > 1.0f - 2.0f * noise.crackle * 0.05f ? 4.0f : (1.0f - noise.crackle);
    }
    low += lp * (n - low);
    float v = low;
    if (noise.highpassHz > 0) {
      // Feeding in the change of the signal makes a steady level die away.
      high = hp * (high + v - high_prev_in);
      high_prev_in = v;
      v = high;
    }
    buf_[first + i] += v * noise.amplitude * noise.envelope.Level(i * dt, noise.duration);
  }
}

void ClipWriter::Tremolo(float hz, float depth) {
  // The gain swings between 1 and 1 - depth, so a depth of 0.4 goes down to 0.6.
  for (size_t i = 0; i < buf_.size(); ++i)
    buf_[i] *= 1.0f - depth * 0.5f * (1.0f + FastSin(static_cast<double>(hz) * i / rate_));
}

void ClipWriter::Lowpass(float hz) {
  const float a = 1.0f - std::exp(-kTau * hz / rate_);
  float y = 0;
  for (float& s : buf_) s = y += a * (s - y);
}

AudioClip ClipWriter::Finish(std::string name, float peak, bool loop, float crossfade) {
  std::vector<float> out = buf_;
  if (loop && crossfade > 0) {
    // The cap of half the clip keeps the head and the tail from overlapping.
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(crossfade * rate_));
    // With 1000 samples and a fade of 100, keep is 900: the new first sample is old sample 900,
    // which follows 899, now the last, so the repeat joins up.
    const size_t keep = out.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
      const float t = static_cast<float>(i) / fade;
      // equal-power crossfade of the tail into the head
      out[i] = out[i] * std::sin(t * kTau / 4) + out[keep + i] * std::cos(t * kTau / 4);
    }
    out.resize(keep);
  }
  // Starting above 0 avoids dividing by zero and leaves a silent buffer silent.
  float max = 1e-6f;
  for (float s : out) max = std::max(max, std::fabs(s));
  const float gain = peak / max;
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = rate_;
  clip.channels = 1;
  clip.samples.resize(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    float v = out[i] * gain;
    // Full level maps to itself, but lower ones are lifted: a peak of 0.5 comes out near 0.64.
    v = std::tanh(v * 1.2f) / std::tanh(1.2f);  // soft limiter: no harsh clipping
    clip.samples[i] = static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32000.0f);
  }
  if (!loop && !clip.samples.empty()) {
    // a few milliseconds of fade so one-shots never end in a click
    const size_t tail = std::min<size_t>(clip.samples.size(), rate_ / 200);
    for (size_t i = 0; i < tail; ++i) {
      size_t k = clip.samples.size() - 1 - i;
      clip.samples[k] = static_cast<int16_t>(clip.samples[k] * static_cast<float>(i) / tail);
    }
  }
  return clip;
}

}  // namespace ds::synth
