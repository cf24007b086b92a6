/*
 * Keeps clips in a list searched by name and converts them to and from WAV bytes. LoadWav reads a
 * whole file, decodes it into a local clip and calls Add after that has succeeded, so a failed
 * load leaves the registered clip in place. Replacing a clip swaps the registry's pointer and
 * never edits the shared object, which is const.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/log.h"

namespace ds {

AudioClipRegistry& AudioClipRegistry::Shared() {
  static AudioClipRegistry registry;
  return registry;
}

std::shared_ptr<const AudioClip> AudioClipRegistry::Add(AudioClip clip) {
  auto shared = std::make_shared<const AudioClip>(std::move(clip));
  // A clip of the same name gives up its slot to the new one, which keeps names unique and lets
  // Find stop at the first match.
  for (auto& c : clips_)
    if (c->name == shared->name) return c = shared;
  clips_.push_back(shared);
  return shared;
}

std::shared_ptr<const AudioClip> AudioClipRegistry::Find(std::string_view name) const {
  for (auto& c : clips_)
    if (c->name == name) return c;
  return nullptr;
}

bool AudioClipRegistry::LoadWav(std::string_view name, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Warn("Sound file {} cannot be opened", path);
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  AudioClip clip;
  if (!DecodeWav(bytes, clip)) {
    log::Warn("Sound file {} is not 16-bit PCM WAV; keeping the built-in sound", path);
    return false;
  }
  clip.name = std::string(name);
  Add(std::move(clip));
  return true;
}

namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// The top byte is made unsigned before its shift, since 0x80 << 24 would reach the sign bit of an
// int.
uint32_t Get32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
  const uint32_t data_bytes = static_cast<uint32_t>(clip.samples.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + data_bytes);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // This size leaves out the 8 bytes written up to its own end: 100 mono samples make 200 data
  // bytes, 236 here and 244 in all.
  Put32(b, 36 + data_bytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, static_cast<uint16_t>(clip.channels));
  Put32(b, static_cast<uint32_t>(clip.sampleRate));
  Put32(b, static_cast<uint32_t>(clip.sampleRate * clip.channels * 2));
  Put16(b, static_cast<uint16_t>(clip.channels * 2));
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, data_bytes);
  for (int16_t s : clip.samples) Put16(b, static_cast<uint16_t>(s));
  return b;
}

bool DecodeWav(const std::vector<uint8_t>& bytes, AudioClip& out) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return false;
  size_t at = 12;
  bool have_format = false;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const uint32_t size = Get32(chunk + 4);
    const size_t body = at + 8;
    // A data chunk may claim more bytes than are left and is cut short below; an overlong chunk of
    // another kind ends the parse.
    if (body + size > bytes.size() && std::memcmp(chunk, "data", 4) != 0) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      if (Get16(chunk + 8) != 1 || Get16(chunk + 22) != 16) return false;
      // The format goes into out before it is checked and before samples are found, so out can be
      // changed even when the result is false.
      out.channels = Get16(chunk + 10);
      out.sampleRate = static_cast<int>(Get32(chunk + 12));
      if (out.channels < 1 || out.channels > 2 || out.sampleRate < 4000 || out.sampleRate > 192000) return false;
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) return false;
      // Halving drops an odd last byte: with 1000 bytes declared and 701 left, 350 samples are
      // read.
      const size_t available = std::min<size_t>(size, bytes.size() - body) / 2;
      out.samples.resize(available);
      for (size_t i = 0; i < available; ++i) out.samples[i] = static_cast<int16_t>(Get16(bytes.data() + body + 2 * i));
      return true;
    }
    // Chunks start at even offsets, so a body of 5 bytes is stepped over as 6.
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace ds
