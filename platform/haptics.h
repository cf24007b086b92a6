// The phone's vibration motor, reached through predefined patterns by kind. The
// pattern's shape (durations, amplitudes) belongs to the backend; the game only asks
// for a kind, once per request. Hosts provide a backend through
// ds::Service<HapticsBackend>; without one, plays go to a recorder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ds {

enum class HapticPattern : uint8_t {
  LightImpact,
  MediumImpact,
  Success,
  Warning,
  Failure,
};
inline constexpr std::size_t kHapticPatternCount = 5;

// "LightImpact", "MediumImpact", ... (scripts and the debug log).
std::string_view HapticPatternName(HapticPattern pattern);

class RecordingHaptics;

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Play(HapticPattern pattern) = 0;

  // The process-wide recorder used when no backend is provided (headless host, tests).
  static RecordingHaptics& Fallback();
};

// Keeps what was played instead of vibrating: a count per pattern and the most recent
// plays with the real time they happened. Fixed storage, so a long headless run of
// steady drilling does not grow memory with every pulse.
class RecordingHaptics final : public HapticsBackend {
 public:
  static constexpr std::size_t kHistoryCapacity = 1024;

  struct Played {
    HapticPattern pattern;
    double realtime;  // runtime's real seconds since start; 0 when no runtime is current
  };

  void Play(HapticPattern pattern) override;

  uint64_t Count(HapticPattern pattern) const { return counts_[static_cast<std::size_t>(pattern)]; }
  uint64_t TotalCount() const { return total_; }
  // Oldest first; at most kHistoryCapacity entries (older ones are dropped).
  std::vector<Played> History() const;
  void Clear();

 private:
  std::array<uint64_t, kHapticPatternCount> counts_{};
  std::array<Played, kHistoryCapacity> ring_{};
  std::size_t next_ = 0;
  uint64_t total_ = 0;
};

}  // namespace ds
