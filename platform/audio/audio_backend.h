// What plays sound: the SDL mixer in the window, a silent recorder elsewhere.
// Voices are handles; a handle whose sound has ended (or was stopped) reads as not
// playing, even after the backend reuses its channel for another sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ds {

struct AudioClip;

using AudioVoice = uint32_t;  // 0 is never a voice
inline constexpr AudioVoice kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip from its beginning; kNoVoice when it cannot be played.
  virtual AudioVoice Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual bool IsPlaying(AudioVoice voice) const = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;
  // Application pause (minimised): everything holds and resumes together.
  virtual void SetPaused(bool paused) = 0;

  // The silent recorder (shared), used until a host provides a real backend.
  static AudioBackend& Fallback();
};

// Keeps a journal of requests. On its own it plays nothing: one-shot sounds end after
// their clip's length of real time (the runtime's unscaled clock), loops run until
// stopped. Given a backend to forward to (the window's mixer), it plays through it and
// asks it what is still playing, so scripts can read the sounds of a windowed game too.
class RecordingAudioBackend : public AudioBackend {
 public:
  explicit RecordingAudioBackend(AudioBackend* forward_to = nullptr) : forward_(forward_to) {}

  struct Event {
    enum class Kind { Play, Stop } kind;
    std::string clip;
    float volume = 0;
    bool loop = false;
    double at = 0;  // real time since start
    bool operator==(const Event&) const = default;
  };

  AudioVoice Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
  void Stop(AudioVoice voice) override;
  bool IsPlaying(AudioVoice voice) const override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetPaused(bool paused) override {
    paused_ = paused;
    if (forward_) forward_->SetPaused(paused);
  }

  // The latest kJournalLimit events at most.
  static constexpr size_t kJournalLimit = 4096;
  const std::vector<Event>& events() const { return events_; }
  int PlayCount(const std::string& clip) const;
  int StopCount(const std::string& clip) const;
  std::vector<std::string> Playing() const;
  void ClearJournal() { events_.clear(); }
  bool paused() const { return paused_; }

 private:
  struct Voice {
    AudioVoice id;
    std::string clip;
    double endsAt;  // infinity for loops
    float volume;
    bool stopped;
    AudioVoice forwarded;  // the voice in the backend forwarded to
  };
  static double Now();
  void Journal(Event event);
  const Voice* FindVoice(AudioVoice id) const;

  AudioBackend* forward_ = nullptr;
  std::vector<Voice> voices_;
  std::vector<Event> events_;
  AudioVoice next_ = 1;
  bool paused_ = false;
};

}  // namespace ds
