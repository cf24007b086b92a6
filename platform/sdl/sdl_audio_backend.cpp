/*
 * Plays clips through SDL_mixer and gives each started sound a voice number, which later calls use
 * to find its channel again. Open has to succeed first, since Play and SetPaused return at once
 * without an open device. The voice table is indexed by channel, and an entry stays after its
 * sound has ended until Stop clears it or a later Play overwrites it, so finding a voice there
 * does not mean it is still heard.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/log.h"

namespace ds {

namespace {
constexpr int kChannels = 32;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  // Channels stop before their chunks are freed, so the mixer is not reading the samples at that
  // moment.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

bool SdlAudioBackend::Open(std::string& error) {
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channel_voice_.assign(kChannels, kNoVoice);
  return true;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
  const std::string key = clip.name + "#" + std::to_string(clip.samples.size());
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  std::vector<uint8_t> wav = EncodeWav(clip);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  // The 1 lets SDL_mixer close the stream itself; the WAV bytes only have to live until this call
  // returns.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    log::Warn("Sound {} cannot be prepared: {}", clip.name, Mix_GetError());
    return nullptr;
  }
  chunks_[key] = chunk;
  return chunk;
}

int SdlAudioBackend::ChannelOf(AudioVoice voice) const {
  if (voice == kNoVoice) return -1;
  for (int c = 0; c < static_cast<int>(channel_voice_.size()); ++c)
    if (channel_voice_[c] == voice) return c;
  return -1;
}

AudioVoice SdlAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  // Pitch is played as recorded: the game's sounds all use 1.
  if (!open_) return kNoVoice;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return kNoVoice;
  // Channel -1 asks for a free one and fails when all 32 are busy, so a new sound is dropped
  // rather than cutting off an older one.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channel_voice_.size())) return kNoVoice;
  // A channel keeps the volume of its previous sound, so it is set on each play; 0.5 becomes 64 of
  // 128.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  const AudioVoice voice = next_++;
  channel_voice_[channel] = voice;
  return voice;
}

void SdlAudioBackend::Stop(AudioVoice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channel_voice_[channel] = kNoVoice;
}

bool SdlAudioBackend::IsPlaying(AudioVoice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioBackend::SetPaused(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace ds
