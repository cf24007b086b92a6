/*
 * Feeds a table of drill states to ChooseDrillPulse and checks which pulse it picks.
 */
#include "presentation/drill_pulse.h"

#include <gtest/gtest.h>

namespace {

TEST(DrillPulse, PulsesOnlyWhileARunningDrillTurnsWithVibrationOn) {
  struct Case {
    DrillPulseInput in;
    DrillPulse expected;
  };
  // Any slider value above zero counts as turning, even 0.01. Rock selects Grind over Soft, but a
  // finished session or disabled vibration overrides both.
  const Case cases[] = {
      {{false, 1.0f, true, false}, DrillPulse::Soft},
      {{false, 0.01f, true, true}, DrillPulse::Grind},
      {{true, 1.0f, true, false}, DrillPulse::None},   // session over
      {{false, 0.0f, true, true}, DrillPulse::None},   // slider released
      {{false, -0.5f, true, false}, DrillPulse::None},
      {{false, 1.0f, false, true}, DrillPulse::None},  // switched off
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDrillPulse(c.in), c.expected)
        << c.in.sessionFinished << " " << c.in.sliderValue << " " << c.in.vibrationsOn << " " << c.in.rock;
  }
}

}  // namespace
