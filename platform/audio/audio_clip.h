// Sound recordings by name. Clips are 16-bit PCM held in memory; the game's own clips are
// synthesised when the sound bank is installed, a designer's WAV files can be loaded over
// them by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ds {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved

  float length() const {
    return sampleRate > 0 && channels > 0 ? static_cast<float>(samples.size()) / (sampleRate * channels) : 0.0f;
  }
};

class AudioClipRegistry {
 public:
  static AudioClipRegistry& Shared();

  // Adds or replaces; clips already handed out stay valid for their holders.
  std::shared_ptr<const AudioClip> Add(AudioClip clip);
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  // Reads a 16-bit PCM WAV file; false (with a warning) for anything else.
  bool LoadWav(std::string_view name, const std::string& path);
  size_t size() const { return clips_.size(); }
  void Clear() { clips_.clear(); }

 private:
  std::vector<std::shared_ptr<const AudioClip>> clips_;
};

// RIFF/WAVE bytes of a clip (for backends that decode files, and for exporting).
std::vector<uint8_t> EncodeWav(const AudioClip& clip);
// Parses 16-bit PCM RIFF/WAVE bytes; false when the data is not that.
bool DecodeWav(const std::vector<uint8_t>& bytes, AudioClip& out);

}  // namespace ds
