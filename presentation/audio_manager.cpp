/*
 * Plays, stops and reports sounds looked up by name. Awake settles which player survives and gives
 * each sound its own source, so it must run before Play can be heard. Play checks the persisted
 * switches each time, and Start uses it to begin the music.
 */
#include "presentation/audio_manager.h"

#include <string>

#include "economy/prefs_key_holder.h"
#include "platform/audio/audio_source.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "presentation/sound_clips_key_holder.h"

namespace ds {

Ref<AudioManager> AudioManager::Instance;

AudioManager* AudioManager::Find() {
  // The stored player counts only while active and enabled; otherwise the running scenes are
  // searched, provided there is a runtime at all.
  if (AudioManager* live = Instance.Get(); live && live->IsActiveAndEnabled()) return live;
  return Runtime::HasCurrent() ? Runtime::Current().FindObjectOfType<AudioManager>() : nullptr;
}

void AudioManager::Awake() {
  if (Instance && Instance.Get() != this) {
    // A sound player survives from an earlier scene: keep its sources and its music.
    duplicate_ = true;
    Runtime::Current().Destroy(&gameObject());
    return;
  }
  Instance = this;
  Runtime::Current().DontDestroyOnLoad(gameObject());
  for (Sound& s : sounds) {
    // One source per sound lets sounds overlap and be stopped separately.
    AudioSource* source = gameObject().AddComponent<AudioSource>();
    source->clip = s.clip;
    source->volume = s.volume;
    source->pitch = s.pitch;
    source->loop = s.loop;
    s.source = source;
  }
}

void AudioManager::Start() {
  // A duplicate is already marked for destruction in Awake and must not request the music again.
  if (duplicate_) return;
  // The 0.1 is only recorded as requestedVolume; the music is heard at the volume set in its Sound
  // entry.
  Play(SoundClipsKeyHolder::Music, 0.1f);
}

void AudioManager::OnDestroy() {
  // A duplicate being destroyed must leave the surviving player's reference alone.
  if (Instance.Get() == this) Instance = nullptr;
}

// Returns the first match as a pointer into sounds, so adding or removing entries can invalidate
// it.
Sound* AudioManager::FindSound(std::string_view clipName) {
  for (Sound& s : sounds)
    if (s.name == clipName) return &s;
  log::Warn("Sound: {} not found!", clipName);
  return nullptr;
}

void AudioManager::Play(std::string_view clipName, float volume) {
  Sound* s = FindSound(clipName);
  if (!s) return;
  const KeyValueStore& store = Service<KeyValueStore>::Get();
  // A switch that was never stored reads as 1, so sound is on by default. The switches are checked
  // only on a request: turning one off does not silence what already plays.
  if (s->isMusic && store.GetInt(PrefsKeyHolder::MusicOn, 1) == 0) return;
  if (!s->isMusic && store.GetInt(PrefsKeyHolder::SoundEffectOn, 1) == 0) return;
  s->requestedVolume = volume;
  AudioSource* source = s->source.Get();
  // Loops are requested every physics step: a playing sound is never restarted.
  if (source && !source->isPlaying()) source->Play();
}

void AudioManager::Stop(std::string_view clipName) {
  Sound* s = FindSound(clipName);
  if (!s) return;
  if (AudioSource* source = s->source.Get(); source && source->isPlaying()) source->Stop();
}

void AudioManager::StopAllSoundEffects() {
  for (size_t i = 0; i < sounds.size(); ++i)
    if (!sounds[i].isMusic) Stop(sounds[i].name);
}

void AudioManager::Inspect(Inspector& out) const {
  std::string playing;
  for (const Sound& s : sounds)
    if (const AudioSource* src = s.source.Get(); src && src->isPlaying()) {
      // The comma goes before every name but the first, as in "music,coin".
      if (!playing.empty()) playing += ",";
      playing += s.name;
    }
  out.Field("playing", playing);
  out.Field("sounds", static_cast<int>(sounds.size()));
}

}  // namespace ds
