#include "content/sound_bank.h"

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "presentation/audio_manager.h"
#include "presentation/sound_clips_key_holder.h"

namespace ds {

namespace {

using namespace synth;

// Semitones from A4 for note names used below.
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, G5 = 10,
              A5 = 12, B5 = 14, C6 = 15, E6 = 19;

// Music: a relaxed loop in C major (C - G - Am - F), soft pads, a plucked melody, a
// light kick and shaker. 100 bpm, 8 bars; every note ends inside the loop.
AudioClip MakeMusic() {
  const float beat = 0.6f, bar = beat * 4;
  ClipWriter w(bar * 8);
  const int chords[4][3] = {{C4, E4, G4}, {G4 - 12, B4 - 12, D4}, {A4 - 12, C4, E4}, {F4 - 12, A4 - 12, C4}};
  const int bass[4] = {C4 - 12, G4 - 24, A4 - 24, F4 - 24};
  for (int b = 0; b < 8; ++b) {
    const int c = b % 4;
    const float t = b * bar;
    for (int n : chords[c]) {
      Tone pad{t, bar, Note(n), 0, 0.05f, Wave::Triangle, {0.25f, 0.4f, 0.8f, 0.4f}, 4.5f, 0.06f, {}};
      w.Add(pad);
    }
    for (int k = 0; k < 4; ++k) {
      Tone bs{t + k * beat, beat * 0.9f, Note(bass[c]), 0, 0.16f, Wave::Sine, {0.01f, 0.2f, 0.5f, 0.15f}, 0, 0, {{2, 0.25f}}};
      w.Add(bs);
      Noise kick{t + k * beat, 0.12f, 0.18f, 160, 0, {0.002f, 0.08f, 0.0f, 0.04f}, 0, static_cast<uint32_t>(b * 4 + k)};
      if (k % 2 == 0) w.Add(kick);
      Noise shaker{t + k * beat + beat * 0.5f, 0.08f, 0.035f, 0, 5000, {0.004f, 0.05f, 0.0f, 0.03f}, 0, static_cast<uint32_t>(90 + b * 4 + k)};
      w.Add(shaker);
    }
  }
  // melody: two phrases of the major pentatonic, answered in the second half
  const int phrase_a[16] = {E5, G5, A5, G5, E5, D5, C5, D5, E5, G5, E5, D5, C5, D5, C5, -99};
  const int phrase_b[16] = {G5, A5, C6, A5, G5, E5, D5, E5, G5, E5, D5, C5, A4, C5, C5, -99};
  for (int half = 0; half < 2; ++half) {
    const int* phrase = half == 0 ? phrase_a : phrase_b;
    for (int i = 0; i < 16; ++i) {
      if (phrase[i] == -99) continue;
      const float t = half * bar * 4 + i * beat;
      Tone pluck{t, beat * 1.6f, Note(phrase[i]), 0, 0.09f, Wave::Sine, {0.005f, 0.25f, 0.25f, 0.3f}, 0, 0, {{2, 0.3f}, {3, 0.08f}}};
      w.Add(pluck);
    }
  }
  return w.Finish(std::string(SoundClipsKeyHolder::Music), 0.7f, true, 0.0f);
}

// The drill's motor: a low hum with a gentle throb; all frequencies whole in 2 s.
AudioClip MakeDrillTurning() {
  ClipWriter w(2.25f);  // 0.25 s more, crossfaded: the filter's start-up is blended away
  Tone hum{0, 2.25f, 55, 0, 0.3f, Wave::Saw, {0, 0, 1, 0}, 0, 0, {}};
  w.Add(hum);
  Tone body{0, 2.25f, 110, 0, 0.2f, Wave::Triangle, {0, 0, 1, 0}, 0, 0, {}};
  w.Add(body);
  Tone whine{0, 2.25f, 330, 0, 0.04f, Wave::Sine, {0, 0, 1, 0}, 0, 0, {}};
  w.Add(whine);
  w.Lowpass(700);
  w.Tremolo(8, 0.25f);
  return w.Finish(std::string(SoundClipsKeyHolder::DrillTurning), 0.6f, true, 0.25f);
}

// Earth crumbling around the bit: brown noise with grit, crossfaded into a loop.
AudioClip MakeSoilDrilling() {
  ClipWriter w(2.3f);
  Noise rumble{0, 2.3f, 0.6f, 220, 30, {0, 0, 1, 0}, 0, 7};
  w.Add(rumble);
  Noise grit{0, 2.3f, 0.25f, 1800, 300, {0, 0, 1, 0}, 0.6f, 11};
  w.Add(grit);
  return w.Finish(std::string(SoundClipsKeyHolder::SoilDrilling), 0.55f, true, 0.3f);
}

// A rock cracking open and a bright ding for the reward.
AudioClip MakeGoldPicking() {
  ClipWriter w(0.7f);
  Noise crack{0, 0.12f, 0.6f, 2500, 200, {0.001f, 0.06f, 0.0f, 0.05f}, 0.3f, 21};
  w.Add(crack);
  Tone ding{0.03f, 0.6f, Note(E6), 0, 0.3f, Wave::Sine, {0.003f, 0.5f, 0.0f, 0.1f}, 0, 0, {{2.76f, 0.25f}, {5.4f, 0.08f}}};
  w.Add(ding);
  Tone ding2{0.09f, 0.55f, Note(B5), 0, 0.2f, Wave::Sine, {0.003f, 0.45f, 0.0f, 0.1f}, 0, 0, {{2.76f, 0.2f}}};
  w.Add(ding2);
  return w.Finish("gold_picking", 0.75f, false);
}

// Steam hissing from an overheating drill: soft high noise that breathes.
AudioClip MakeSmokeOut() {
  ClipWriter w(3.3f);
  Noise hiss{0, 3.3f, 0.5f, 6000, 1200, {0, 0, 1, 0}, 0, 31};
  w.Add(hiss);
  w.Tremolo(1.0f / 1.5f, 0.4f);
  return w.Finish(std::string(SoundClipsKeyHolder::SmokeOut), 0.4f, true, 0.3f);
}

// Coin: the classic two-note chime, bell partials, quick and sweet.
AudioClip MakeCoin() {
  ClipWriter w(0.55f);
  Tone a{0, 0.1f, Note(B5), 0, 0.3f, Wave::Square, {0.002f, 0.05f, 0.6f, 0.02f}, 0, 0, {}};
  w.Add(a);
  Tone b{0.08f, 0.47f, Note(E6), 0, 0.3f, Wave::Square, {0.002f, 0.3f, 0.2f, 0.15f}, 0, 0, {}};
  w.Add(b);
  w.Lowpass(5000);
  return w.Finish(std::string(SoundClipsKeyHolder::Coin), 0.6f, false);
}

// Upgrade: a rising arpeggio with a shimmer on top.
AudioClip MakeUpgrade() {
  ClipWriter w(1.0f);
  const int notes[4] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) {
    Tone t{i * 0.08f, 0.6f - i * 0.05f, Note(notes[i]), 0, 0.22f, Wave::Triangle, {0.004f, 0.2f, 0.35f, 0.2f}, 0, 0, {{2, 0.2f}}};
    w.Add(t);
  }
  Tone shimmer{0.32f, 0.6f, Note(C6 + 12), 0, 0.08f, Wave::Sine, {0.01f, 0.3f, 0.2f, 0.2f}, 7, 0.3f, {}};
  w.Add(shimmer);
  return w.Finish(std::string(SoundClipsKeyHolder::Upgrade), 0.7f, false);
}

// Overheat alarm: a two-tone beep, rounded so it urges without grating.
AudioClip MakeAlarm() {
  ClipWriter w(1.0f);
  Tone hi{0, 0.4f, Note(A5), 0, 0.3f, Wave::Triangle, {0.01f, 0.1f, 0.8f, 0.06f}, 0, 0, {{2, 0.1f}}};
  w.Add(hi);
  Tone lo{0.5f, 0.4f, Note(E5), 0, 0.3f, Wave::Triangle, {0.01f, 0.1f, 0.8f, 0.06f}, 0, 0, {{2, 0.1f}}};
  w.Add(lo);
  return w.Finish(std::string(SoundClipsKeyHolder::Alarm), 0.5f, true);
}

// The rig's engine idling: a soft chug at 4 beats per second, whole in 2 s.
AudioClip MakeDeviceWorking() {
  ClipWriter w(2.25f);
  for (int i = 0; i < 9; ++i) {
    Noise chug{i * 0.25f, 0.2f, 0.5f, 180, 25, {0.01f, 0.12f, 0.1f, 0.05f}, 0, static_cast<uint32_t>(40 + i)};
    w.Add(chug);
  }
  Tone drone{0, 2.25f, 45, 0, 0.12f, Wave::Triangle, {0, 0, 1, 0}, 0, 0, {}};
  w.Add(drone);
  w.Lowpass(900);
  return w.Finish(std::string(SoundClipsKeyHolder::DeviceWorking), 0.45f, true, 0.25f);
}

// The drill breaking: a crunch, a falling groan and a metal clank.
AudioClip MakeDrillBroke() {
  ClipWriter w(1.3f);
  Noise crunch{0, 0.35f, 0.6f, 1500, 80, {0.002f, 0.2f, 0.2f, 0.1f}, 0.5f, 51};
  w.Add(crunch);
  Tone groan{0.05f, 0.9f, 220, 70, 0.3f, Wave::Saw, {0.02f, 0.3f, 0.6f, 0.3f}, 6, 0.3f, {}};
  w.Add(groan);
  Tone clank{0.5f, 0.7f, 620, 0, 0.18f, Wave::Sine, {0.002f, 0.4f, 0.0f, 0.2f}, 0, 0, {{2.4f, 0.5f}, {3.9f, 0.3f}}};
  w.Add(clank);
  w.Lowpass(3000);
  return w.Finish(std::string(SoundClipsKeyHolder::DrillBroke), 0.7f, false);
}

struct SoundSetting {
  std::string_view key;
  AudioClip (*make)();
  float volume;
  bool loop;
  bool isMusic;
};

const SoundSetting kSounds[] = {
    {SoundClipsKeyHolder::Music, MakeMusic, 0.45f, true, true},
    {SoundClipsKeyHolder::DeviceWorking, MakeDeviceWorking, 0.35f, true, false},
    {SoundClipsKeyHolder::Upgrade, MakeUpgrade, 0.8f, false, false},
    {SoundClipsKeyHolder::Coin, MakeCoin, 0.55f, false, false},
    {SoundClipsKeyHolder::DrillBroke, MakeDrillBroke, 0.8f, false, false},
    {SoundClipsKeyHolder::DrillTurning, MakeDrillTurning, 0.5f, true, false},
    {SoundClipsKeyHolder::SoilDrilling, MakeSoilDrilling, 0.45f, true, false},
    {SoundClipsKeyHolder::SmokeOut, MakeSmokeOut, 0.4f, true, false},
    {SoundClipsKeyHolder::Alarm, MakeAlarm, 0.45f, true, false},
    {SoundClipsKeyHolder::GoldPicking, MakeGoldPicking, 0.7f, false, false},
};

}  // namespace

void InstallSoundBank() {
  AudioClipRegistry& registry = AudioClipRegistry::Shared();
  for (const SoundSetting& s : kSounds)
    if (!registry.Find(s.key)) registry.Add(s.make());
}

void AddAudioManager(Scene& scene) {
  InstallSoundBank();
  SceneObject* object = scene.CreateObject("AudioManager");
  AudioManager* manager = object->AddComponent<AudioManager>();
  for (const SoundSetting& s : kSounds) {
    Sound sound;
    sound.name = std::string(s.key);
    sound.clip = AudioClipRegistry::Shared().Find(s.key);
    sound.volume = s.volume;
    sound.loop = s.loop;
    sound.isMusic = s.isMusic;
    manager->sounds.push_back(std::move(sound));
  }
}

}  // namespace ds
