#include "core/drill_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace drill_rules;
constexpr float kDt = 0.02f;

TEST(DrillSpeed, OrdinaryLayerClampsTheSpeedFactor) {
  struct Case {
    float power, hardness, effectiveness, input, settings, remote, expected;
  };
  const Case cases[] = {
      {20, 5, 1, 1, 1, 1, kDt},                      // 4 clamped to vmax 1: exactly dt
      {20, 50, 1, 1, 1, 1, kDt * 0.4f},              // inside the clamps
      {20, 900, 1, 1, 1, 1, kDt * 0.05f},            // very hard: vmin
      {20, 50, 2, 0.5f, 1, 1, kDt * 0.5f * 0.8f},    // effectiveness scales before the clamp
      {20, 5, 1, 1, 1.5f, 2, kDt * 3},               // multipliers apply after it
      {20, 0, 1, 1, 1, 1, kDt},                      // hardness 0: the ceiling, never NaN
      {0, 5, 1, 1, 1, 1, kDt * 0.05f},               // no power: the floor
      {20, -5, 1, 1, 1, 1, kDt * 0.05f},             // negative hardness: the floor too
  };
  for (const Case& c : cases) {
    LayerStep step{.dt = kDt, .input = c.input, .power = c.power, .hardness = c.hardness,
                   .effectiveness = c.effectiveness, .settingsMultiplier = c.settings, .remoteMultiplier = c.remote};
    EXPECT_FLOAT_EQ(LayerStepLength(step), c.expected) << "P=" << c.power << " H=" << c.hardness;
  }
}

TEST(DrillSpeed, RockUsesBothClampsAndATenth) {
  struct Case {
    float power, hardness, input, remote, expected;
  };
  const Case cases[] = {
      {20, 5, 1, 1, kDt * 0.25f},              // P/H 4: clamp(6)=1, clamp(4)=2.5
      {20, 40, 1, 1, kDt * 0.075f},            // P/H 0.5: 0.75 × 0.1 × 1
      {20, 40, 0.5f, 2, kDt * 0.075f},         // s and R scale it
      {20, 1e9f, 1, 1, kDt * 0.05f * 0.1f},    // never slower than vmin × 0.1
      {20, 0, 1, 1, kDt * 0.25f},              // hardness 0 runs at the ceiling
      {20, -5, 1, 1, kDt * 0.05f * 0.1f},      // negative hardness: vmin and the lower clamp 1
      {20, 10, 1, 1, kDt * 1 * 0.1f * 2},      // P/H 2: clamp(3)=1, clamp(2)=2
  };
  for (const Case& c : cases) {
    RockStep step{.dt = kDt, .input = c.input, .power = c.power, .hardness = c.hardness, .remoteMultiplier = c.remote};
    EXPECT_FLOAT_EQ(RockStepLength(step), c.expected) << "P=" << c.power << " H=" << c.hardness;
  }
}

TEST(DrillSpeed, RockIsSlowerThanItsLayerWithTheSameHardness) {
  // Why obstacles matter at all: at equal hardness a rock grinds slower than soil.
  for (float h : {5.0f, 50.0f, 200.0f, 900.0f}) {
    LayerStep layer{.input = 1, .hardness = h};
    RockStep rock{.input = 1, .hardness = h};
    EXPECT_LT(RockStepLength(rock), LayerStepLength(layer)) << h;
  }
}

TEST(BreakThrough, StrictlyMoreThan45PercentOfTheHeight) {
  EXPECT_FALSE(BreaksThrough(2.0f, 10.0f, 9.1f));   // 0.9 = 45 %: not yet
  EXPECT_TRUE(BreaksThrough(2.0f, 10.0f, 9.09f));
  EXPECT_FALSE(BreaksThrough(2.0f, 10.0f, 10.5f));  // above the entry point
}

TEST(Heat, DrillingStepsFollowDepthInputAndCoolerStart) {
  struct Case {
    const char* what;
    float heat, input, depth, threshold, coolerStart, coldReduce, expected;
  };
  const Case cases[] = {
      {"3.5 deep, T 1, full input: +3.5/s", 0, 1, 3.5f, 1, 0.5f, 1, 3.5f * kDt},
      {"ratio capped at 5", 0, 1, 50, 1, 0.5f, 1, 5 * kDt},
      {"just past the threshold: ratio 1", 0, 1, 1.01f, 1, 0.5f, 1, 1.01f * kDt},
      {"input 0.4 below c0 cools by 0.6 k", 1, 0.4f, 3.5f, 1, 0.5f, 1, 1 - 0.6f * kDt},
      {"k scales that cooling", 1, 0.4f, 3.5f, 1, 0.5f, 2, 1 - 1.2f * kDt},
      {"input at c0 heats", 0, 0.5f, 3.5f, 1, 0.5f, 1, 3.5f * 0.5f * kDt},
      {"c0 0 is off: light input heats", 0, 0.4f, 3.5f, 1, 0, 1, 3.5f * 0.4f * kDt},
      {"c0 1.2 is off: light input heats", 0, 0.4f, 3.5f, 1, 1.2f, 1, 3.5f * 0.4f * kDt},
      {"c0 1 is on: input 0.9 cools", 1, 0.9f, 3.5f, 1, 1, 1, 1 - 0.1f * kDt},
      {"above the threshold: idle cooling", 1, 1, 0.5f, 1, 0.5f, 1, 1 - 2 * kDt},
      {"exactly at the threshold: idle cooling", 1, 1, 1, 1, 0.5f, 1, 1 - 2 * kDt},
      {"cooling never goes below 0", 0.01f, 1, 0.5f, 1, 0.5f, 1, 0},
      {"T 0 below the surface: ratio 5", 0, 1, 0.01f, 0, 0.5f, 1, 5 * kDt},
      {"negative T: d ÷ T is below 1, so ratio 1", 0, 1, 3.5f, -1, 0.5f, 1, 1 * kDt},
      {"negative T above the surface: ratio 1", 0, 1, -0.5f, -1, 0.5f, 1, 1 * kDt},
      {"heating is not clamped at L", 10, 1, 3.5f, 1, 0.5f, 1, 10 + 3.5f * kDt},
  };
  for (const Case& c : cases) {
    HeatStep step{.heat = c.heat, .input = c.input, .dt = kDt, .totalDepth = c.depth, .threshold = c.threshold,
                  .coolerStart = c.coolerStart, .coldReduce = c.coldReduce, .limit = 10};
    EXPECT_NEAR(HeatAfterDrilling(step), c.expected, 1e-6f) << c.what;
  }
}

TEST(Heat, FullInputAtDepthThreeAndAHalfBreaksAfterAboutThreeSeconds) {
  HeatStep step{.input = 1, .dt = kDt, .totalDepth = 3.5f, .threshold = 1, .limit = 10};
  int steps = 0;
  while (!Overheated(step.heat, step.limit)) {
    step.heat = HeatAfterDrilling(step);
    ++steps;
  }
  EXPECT_NEAR(steps * kDt, 10.0f / 3.5f, kDt);  // about 2.9 s
}

TEST(Heat, IdleCoolingClampsIntoTheLimit) {
  EXPECT_FLOAT_EQ(HeatAfterIdle(5, 1, kDt, 10), 5 - 2 * kDt);
  EXPECT_FLOAT_EQ(HeatAfterIdle(0.01f, 1, kDt, 10), 0);
  EXPECT_FLOAT_EQ(HeatAfterIdle(12, 1, kDt, 10), 10);  // a broken drill cools from the limit
}

TEST(HeatIndex, TwentyTwoStepsUpToTheLimitAndMorePastIt) {
  struct Case {
    float heat, limit;
    int32_t index;
  };
  const Case cases[] = {{0, 10, 0}, {0.45f, 10, 0}, {0.46f, 10, 1}, {5, 10, 11}, {10, 10, 22},
                        {11, 10, 24}, {20, 20, 22}, {1e30f, 10, INT32_MAX}, {0, 0, 0}, {0.1f, 0, 22}};
  for (const Case& c : cases) EXPECT_EQ(HeatIndex(c.heat, c.limit), c.index) << c.heat << "/" << c.limit;
  EXPECT_FALSE(Overheated(10, 10));  // exactly at the limit: index 22, still drilling
  EXPECT_TRUE(Overheated(10.0001f, 10));
}

TEST(Smoke, ShownAboveHalfAndRateFollowsHeat) {
  EXPECT_FALSE(SmokeShown(0.5f));
  EXPECT_TRUE(SmokeShown(0.51f));
  EXPECT_FLOAT_EQ(SmokeRate(0.5f), 9.5f);
  EXPECT_FLOAT_EQ(SmokeRate(1), 15);
  EXPECT_FLOAT_EQ(SmokeRate(2), 15);  // the fraction is clamped
}

TEST(Input, DriveDecayAndSwipes) {
  EXPECT_FLOAT_EQ(DecayedInput(1, kDt, 2), 0.96f);
  EXPECT_FLOAT_EQ(DecayedInput(0.01f, kDt, 2), 0);
  EXPECT_FLOAT_EQ(DecayedInput(1.5f, 0, 2), 1);

  EXPECT_FLOAT_EQ(*SwipeInput(-15, 30, 0), 0.625f);
  EXPECT_FALSE(SwipeInput(-3, 30, 0.625f).has_value());  // 0.325 never lowers the input
  EXPECT_FLOAT_EQ(*SwipeInput(1, 30, 0.625f), 0);
  EXPECT_FLOAT_EQ(*SwipeInput(0, 30, 0.625f), 0);        // a still finger counts as not swiping
  EXPECT_FLOAT_EQ(*SwipeInput(-60, 30, 0), 1);
  EXPECT_FLOAT_EQ(*SwipeInput(-1, 0, 0), 1);             // a limit of 0 gives full input, not NaN
}

TEST(Input, HoldSliderAndRelease) {
  EXPECT_FLOAT_EQ(HoldSliderInput(100, 500, 100), 1);  // bottom edge: full input
  EXPECT_FLOAT_EQ(HoldSliderInput(100, 500, 600), 0);  // above the top: none
  EXPECT_FLOAT_EQ(HoldSliderInput(100, 500, 300), 0.5f);
  EXPECT_FLOAT_EQ(HoldSliderInput(100, 100, 300), 1);   // flat area: inverse-lerp 0

  float v = 0.5f;
  for (int frame = 0; frame < 60; ++frame) v = ReleasedSliderInput(v, 1.0f / 60);
  EXPECT_NEAR(v, 0.18f, 0.005f);
  EXPECT_FLOAT_EQ(ReleasedSliderInput(0.01f, 1.0f / 60), 0);
  EXPECT_FLOAT_EQ(LeverAngle(0), -50);
  EXPECT_FLOAT_EQ(LeverAngle(1), 50);
}

TEST(DepthText, FeetAreTruncatedHundredths) {
  EXPECT_EQ(DepthFeet(1.239f), 123);
  EXPECT_EQ(DepthFeet(0), 0);
  EXPECT_EQ(DepthFeet(1e30f), INT32_MAX);
}

}  // namespace
