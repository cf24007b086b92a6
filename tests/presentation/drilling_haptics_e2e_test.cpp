// End to end through the real `deepshaft --headless` binary: the drilling scene's
// vibration train follows the slider and the stored switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/headless/game_binary_run.h"

namespace {

using DrillingHaptics = game_binary_test::GameBinaryRun;

// Waits out the opening camera move, then holds the slider well down for one second.
constexpr const char* kHoldThenRelease = R"(load GamePlay
wait 4
print haptics
press @Slider
frames 2
move 270 100
step 50
print haptics
release
step 300
print haptics
step 50
print haptics
)";

std::vector<double> Totals(const std::string& out) {
  return game_binary_test::GameBinaryRun::Numbers(out, R"re("haptics":\{"total":(\d+))re");
}

TEST_F(DrillingHaptics, HoldingTheSliderPulsesAndReleasingStops) {
  const std::vector<double> totals = Totals(RunOk(std::string("store delete-all\n") + kHoldThenRelease));
  ASSERT_EQ(totals.size(), 4u);
  // Light pulses every 0.1 s, harsh ones every 0.05 s: a second of drilling gives 10 to 20.
  const double held = totals[1] - totals[0];
  EXPECT_GE(held, 8);
  EXPECT_LE(held, 21);
  // A released slider eases back towards 0 (about four seconds from this far down);
  // once it is there the train is silent.
  EXPECT_EQ(totals[3], totals[2]);
}

TEST_F(DrillingHaptics, TheStoredSwitchOffKeepsTheDrillSilent) {
  const std::vector<double> totals =
      Totals(RunOk(std::string("store delete-all\nstore set Vibrations int 0\n") + kHoldThenRelease));
  ASSERT_EQ(totals.size(), 4u);
  EXPECT_EQ(totals[3], 0);
}

}  // namespace
