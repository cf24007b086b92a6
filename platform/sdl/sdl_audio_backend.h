// Sound through SDL_mixer: one mixer channel per playing voice. Clips are converted to
// the device format once, on first play, and kept.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace ds {

class SdlAudioBackend : public AudioBackend {
 public:
  ~SdlAudioBackend() override;
  // False (with the reason) when there is no audio device; the host then stays silent.
  bool Open(std::string& error);

  AudioVoice Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(AudioVoice voice) override;
  bool IsPlaying(AudioVoice voice) const override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetPaused(bool paused) override;

 private:
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int ChannelOf(AudioVoice voice) const;

  bool open_ = false;
  // By name and length: the mixer keeps its own converted copy, so a clip replaced in
  // the registry gets a fresh chunk rather than one keyed by a reused address.
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::vector<AudioVoice> channel_voice_;               // which voice each channel plays
  AudioVoice next_ = 1;
};

}  // namespace ds
