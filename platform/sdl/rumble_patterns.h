// The rumble each haptic pattern becomes on a game controller: a few pulses of two motor
// strengths. No SDL types, so the shapes can be checked without a controller.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/haptics.h"

namespace ds {

struct RumblePulse {
  uint16_t low, high;  // motor strengths
  uint32_t ms;
  uint32_t delayMs;  // after the previous pulse started
};

std::vector<RumblePulse> RumblePulsesFor(HapticPattern pattern);

}  // namespace ds
