/*
 * Names the haptic patterns and records plays in a fixed ring. Play writes at next_ and moves it
 * on, and History counts back from next_ to the oldest entry kept.
 */
#include "platform/haptics.h"

#include "platform/runtime.h"

namespace ds {

std::string_view HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact: return "LightImpact";
    case HapticPattern::MediumImpact: return "MediumImpact";
    case HapticPattern::Success: return "Success";
    case HapticPattern::Warning: return "Warning";
    case HapticPattern::Failure: return "Failure";
  }
  return "Unknown";
}

RecordingHaptics& HapticsBackend::Fallback() {
  static RecordingHaptics recorder;
  return recorder;
}

void RecordingHaptics::Play(HapticPattern pattern) {
  const double now = Runtime::HasCurrent() ? Runtime::Current().time().realtimeSinceStartup() : 0.0;
  ring_[next_] = Played{pattern, now};
  next_ = (next_ + 1) % kHistoryCapacity;
  ++counts_[static_cast<std::size_t>(pattern)];
  ++total_;
}

std::vector<RecordingHaptics::Played> RecordingHaptics::History() const {
  const std::size_t size = total_ < kHistoryCapacity ? static_cast<std::size_t>(total_) : kHistoryCapacity;
  std::vector<Played> out;
  out.reserve(size);
  // The capacity is added first so the unsigned subtraction cannot wrap. After 1030 plays next_ is
  // 6 and size 1024, giving slot 6.
  const std::size_t first = (next_ + kHistoryCapacity - size) % kHistoryCapacity;
  for (std::size_t i = 0; i < size; ++i) out.push_back(ring_[(first + i) % kHistoryCapacity]);
  return out;
}

void RecordingHaptics::Clear() {
  // Old ring entries stay in place, but with total_ at 0 History returns none.
  counts_.fill(0);
  next_ = 0;
  total_ = 0;
}

}  // namespace ds
