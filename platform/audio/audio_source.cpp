/*
 * Ties one backend voice at a time to a component. The methods fetch the backend through Service
 * when they need it and address the sound by the id in voice_, where kNoVoice means there is
 * nothing to act on.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/inspector.h"
#include "platform/service.h"

namespace ds {

void AudioSource::Play() {
  AudioBackend& backend = Service<AudioBackend>::Get();
  // The old sound is stopped and its id cleared before the clip is checked, so Play without a clip
  // acts as Stop.
  if (voice_.id != kNoVoice) backend.Stop(voice_.id);
  voice_.id = kNoVoice;
  if (!clip) return;
  // A muted source still runs, at volume 0, so ApplyVolume can make it heard midway.
  voice_.id = backend.Play(*clip, mute ? 0.0f : volume, pitch, loop);
}

void AudioSource::Stop() {
  if (voice_.id == kNoVoice) return;
  Service<AudioBackend>::Get().Stop(voice_.id);
  voice_.id = kNoVoice;
}

bool AudioSource::isPlaying() const {
  return voice_.id != kNoVoice && Service<AudioBackend>::Get().IsPlaying(voice_.id);
}

void AudioSource::ApplyVolume() {
  if (voice_.id != kNoVoice) Service<AudioBackend>::Get().SetVolume(voice_.id, mute ? 0.0f : volume);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Inspect(Inspector& out) const {
  out.Field("clip", clip ? std::string_view(clip->name) : std::string_view());
  out.Field("volume", volume);
  out.Field("loop", loop);
  out.Field("isPlaying", isPlaying());
}

}  // namespace ds
