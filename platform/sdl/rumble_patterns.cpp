#include "platform/sdl/rumble_patterns.h"

namespace ds {

std::vector<RumblePulse> RumblePulsesFor(HapticPattern pattern) {
  // Short enough to stay separate pulses in the drilling train (every 0.1 s in soil,
  // every 0.05 s in rock), strong enough to tell the kinds apart by feel.
  switch (pattern) {
    case HapticPattern::LightImpact: return {{0x2800, 0x1800, 25, 0}};
    case HapticPattern::MediumImpact: return {{0x5000, 0x3800, 45, 0}};
    case HapticPattern::Success: return {{0x3000, 0x4000, 60, 0}, {0x5000, 0x6000, 90, 130}};
    case HapticPattern::Warning: return {{0x7000, 0x4000, 90, 0}, {0x7000, 0x4000, 90, 170}};
    case HapticPattern::Failure: return {{0x9000, 0x6000, 30, 0}};
  }
  return {};
}

}  // namespace ds
