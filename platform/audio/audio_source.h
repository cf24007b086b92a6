// A playback source on a scene object: one clip with its volume, pitch and loop flag.
// Stops when its object is disabled or destroyed, like any sound tied to an object.
#pragma once

#include <memory>
#include <string>

#include "platform/component.h"

namespace ds {

struct AudioClip;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  // Starts the clip from the beginning (restarts it if it is playing).
  void Play();
  void Stop();
  bool isPlaying() const;
  // Applies a changed `volume` to the sound already playing.
  void ApplyVolume();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Inspect(Inspector& out) const override;

 private:
  // A copied source (a template copy) has not started anything yet.
  struct VoiceSlot {
    uint32_t id = 0;
    VoiceSlot() = default;
    VoiceSlot(const VoiceSlot&) {}
    VoiceSlot& operator=(const VoiceSlot&) { return *this; }
  };
  VoiceSlot voice_;
};

}  // namespace ds
