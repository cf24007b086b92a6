// Controller rumble shapes for the haptic patterns: every kind has a rumble, stronger
// kinds rumble harder, and the one-shot patterns are short.
#include <gtest/gtest.h>

#if DEEPSHAFT_WITH_SDL
#include "platform/sdl/rumble_patterns.h"

namespace {

using ds::HapticPattern;

TEST(ControllerRumble, PatternsRumbleBrieflyAndGrowWithTheirWeight) {
  auto peak = [](HapticPattern p) {
    unsigned best = 0;
    for (const auto& pulse : ds::RumblePulsesFor(p)) best = std::max<unsigned>(best, pulse.low);
    return best;
  };
  auto total_ms = [](HapticPattern p) {
    unsigned end = 0, at = 0;
    for (const auto& pulse : ds::RumblePulsesFor(p)) {
      at += pulse.delayMs;
      end = std::max(end, at + pulse.ms);
    }
    return end;
  };
  for (HapticPattern p : {HapticPattern::LightImpact, HapticPattern::MediumImpact, HapticPattern::Success,
                          HapticPattern::Warning, HapticPattern::Failure}) {
    SCOPED_TRACE(static_cast<int>(p));
    EXPECT_FALSE(ds::RumblePulsesFor(p).empty());
    EXPECT_LE(total_ms(p), 400u) << "a one-shot, not a buzz";
  }
  // The drilling train plays a light pulse every 0.1 s and a failure pulse every 0.05 s
  // inside rock: pulses must be shorter than their spacing or they merge into one hum.
  EXPECT_LT(total_ms(HapticPattern::LightImpact), 100u);
  EXPECT_LT(total_ms(HapticPattern::Failure), 50u);
  EXPECT_LT(peak(HapticPattern::LightImpact), peak(HapticPattern::MediumImpact));
  EXPECT_LT(peak(HapticPattern::MediumImpact), peak(HapticPattern::Failure));
}

}  // namespace
#endif
