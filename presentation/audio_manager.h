// The sound player: plays the game's music and effects by key, through the persisted
// switches "MusicOn" and "SoundEffectOn". One lives from the first scene that holds it to
// the end of the process (the music carries on across loads); later copies remove
// themselves. Callers look it up each time and skip the sound when there is none.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace ds {

struct AudioClip;
class AudioSource;

struct Sound {
  std::string name;  // the request key, exact match
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // given to the source at creation
  float pitch = 1;
  bool loop = false;
  bool isMusic = false;
  Ref<AudioSource> source;  // made by the sound player; not set in the scene
  // The last volume a caller asked for. The source keeps its creation volume: callers
  // pass 0.1 as a habit, and letting that through would make most effects inaudible.
  float requestedVolume = 0;
};

class AudioManager : public Component {
 public:
  static Ref<AudioManager> Instance;

  std::vector<Sound> sounds;

  void Play(std::string_view clipName, float volume);
  void Stop(std::string_view clipName);
  void StopAllSoundEffects();
  // The sound player in the running scenes, or null (callers skip their sound).
  static AudioManager* Find();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Inspect(Inspector& out) const override;

 private:
  Sound* FindSound(std::string_view clipName);
  bool duplicate_ = false;
};

}  // namespace ds
