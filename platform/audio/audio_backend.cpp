/*
 * Tracks started sounds in voices_ and the requests made for them in events_, with or without
 * another backend behind it. Play hands out an id of its own and stores the forwarded backend's id
 * beside it; Stop, SetVolume and IsPlaying translate from the first to the second. With nothing to
 * forward to, a voice ends at a time worked out in Play and compared with Now(). The counts read
 * the journal and so cover what it still holds, while Playing asks about the voices.
 */
#include "platform/audio/audio_backend.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_clip.h"
#include "platform/runtime.h"

namespace ds {

AudioBackend& AudioBackend::Fallback() {
  static RecordingAudioBackend silent;
  return silent;
}

// With no current runtime the clock stands at 0, so a one-shot of nonzero length goes on reading
// as playing.
double RecordingAudioBackend::Now() { return Runtime::HasCurrent() ? Runtime::Current().time().unscaledTime : 0.0; }

const RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(AudioVoice id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

AudioVoice RecordingAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  const double now = Now();
  // Forget voices that have ended so a long session does not grow the list.
  std::erase_if(voices_, [this, now](const Voice& v) {
    return v.stopped || (forward_ ? !forward_->IsPlaying(v.forwarded) : v.endsAt <= now);
  });
  // The floor keeps a zero or negative pitch out of the division: a 2 s clip at pitch 0 is booked
  // for 40 s.
  const double length = clip.length() / std::max(0.05f, pitch);
  const AudioVoice id = next_++;
  const AudioVoice forwarded = forward_ ? forward_->Play(clip, volume, pitch, loop) : kNoVoice;
  voices_.push_back({id, clip.name, loop ? std::numeric_limits<double>::infinity() : now + length, volume, false, forwarded});
  Journal({Event::Kind::Play, clip.name, volume, loop, now});
  return id;
}

void RecordingAudioBackend::Stop(AudioVoice voice) {
  for (Voice& v : voices_)
    if (v.id == voice && !v.stopped) {
      // The entry is marked and stays until the next Play sweeps it out; a second Stop finds the
      // mark and journals nothing.
      v.stopped = true;
      if (forward_) forward_->Stop(v.forwarded);
      Journal({Event::Kind::Stop, v.clip, v.volume, false, Now()});
    }
}

void RecordingAudioBackend::Journal(Event event) {
  // The window host keeps a recorder in front of the mixer for the whole session:
  // drop the older half rather than grow without bound.
  if (events_.size() >= kJournalLimit) events_.erase(events_.begin(), events_.begin() + kJournalLimit / 2);
  // When 4096 events were held, the oldest 2048 have just gone, leaving 2049 after this push.
  events_.push_back(std::move(event));
}

bool RecordingAudioBackend::IsPlaying(AudioVoice voice) const {
  const Voice* v = FindVoice(voice);
  if (!v || v->stopped) return false;
  if (forward_) return forward_->IsPlaying(v->forwarded);
  return v->endsAt > Now();
}

void RecordingAudioBackend::SetVolume(AudioVoice voice, float volume) {
  for (Voice& v : voices_)
    if (v.id == voice) {
      v.volume = volume;
      if (forward_) forward_->SetVolume(v.forwarded, volume);
    }
}

int RecordingAudioBackend::PlayCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                        [&](const Event& e) { return e.kind == Event::Kind::Play && e.clip == clip; }));
}

int RecordingAudioBackend::StopCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                        [&](const Event& e) { return e.kind == Event::Kind::Stop && e.clip == clip; }));
}

std::vector<std::string> RecordingAudioBackend::Playing() const {
  std::vector<std::string> names;
  for (const Voice& v : voices_)
    if (IsPlaying(v.id)) names.push_back(v.clip);
  return names;
}

}  // namespace ds
