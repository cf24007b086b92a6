// The drill's motion, heat and input rules as plain functions, so the session controller
// and the tests share one formula each. Every tuning value comes in as an argument: the
// controller reads them anew at each step, so remote changes apply at once.
#pragma once

#include <cstdint>
#include <optional>

namespace drill_rules {

// motion

// One step's descent in an ordinary layer:
// dt × s × clamp(P ÷ H × E, vmin, vmax) × settingsMultiplier × R.
struct LayerStep {
  float dt = 0.02f;
  float input = 0;               // s
  float power = 20;              // P
  float hardness = 5;            // H
  float effectiveness = 1;       // E
  float minSpeed = 0.05f;        // vmin
  float maxSpeed = 1;            // vmax
  float settingsMultiplier = 1;  // GameSettings.DrillerSpeedMultiplier
  float remoteMultiplier = 1;    // R
};
float LayerStepLength(const LayerStep& step);

// One step's descent inside a rock or gold obstacle:
// dt × s × clamp(P ÷ H × 1.5, vmin, vmax) × 0.1 × clamp(P ÷ H, 1, 2.5) × R.
struct RockStep {
  float dt = 0.02f;
  float input = 0;
  float power = 20;
  float hardness = 5;
  float minSpeed = 0.05f;
  float maxSpeed = 1;
  float remoteMultiplier = 1;
};
float RockStepLength(const RockStep& step);

// P ÷ H with the degenerate case made finite: a hardness of 0 counts as infinitely soft,
// so the clamps give the ceiling instead of a NaN that would throw the drill out of the
// world. A negative hardness (bad tuning) divides like any other and drills at the floor.
float PowerOverHardness(float power, float hardness);

// The drill has ground through more than 45 % of the obstacle's height since it touched it.
bool BreaksThrough(float obstacleHeight, float firstEnterY, float drillY);

// heat

// Heat after one drilling step. totalDepth is the depth below level 1's surface, threshold
// T = coldMultiplier × heating_distance_limit_per_level. Heating is unclamped; cooling
// clamps to [0, limit].
struct HeatStep {
  float heat = 0;
  float input = 0;           // s, before this step's decay
  float dt = 0.02f;
  float totalDepth = 0;      // d
  float threshold = 1;       // T
  float coolerStart = 0.5f;  // c0
  float coldReduce = 1;      // k
  float limit = 10;          // L
};
float HeatAfterDrilling(const HeatStep& step);
// Cooling while idle (or above the threshold depth): 2 × k per second, clamped to [0, L].
float HeatAfterIdle(float heat, float coldReduce, float dt, float limit);

// truncate(heat ÷ (L ÷ 22)): 22 exactly at the limit, more past it. A limit of 0 or less
// (a damaged save) gives 0 when cold and 22 as soon as there is any heat.
int32_t HeatIndex(float heat, float limit);
// Overheat is strictly past the limit.
inline bool Overheated(float heat, float limit) { return heat > limit; }

// Overheat smoke: shown above half the limit, at lerp(4, 15, f) particles per second.
inline bool SmokeShown(float heatFraction) { return heatFraction > 0.5f; }
float SmokeRate(float heatFraction);

// input

// Drive input after one drilling step: clamp(s − dt × r, 0, 1).
float DecayedInput(float input, float dt, float reducePerSecond);

// A finger update in swipe mode. Returns the new input, or nothing when it stays.
// dx ≥ 0 sets 0; a leftward stroke gives lerp(0.25, 1, |dx| ÷ Mx) when that is higher.
std::optional<float> SwipeInput(float dx, float maxDelta, float currentInput);

// Held slider: the bottom of the drag area (screen y0) gives 1, the top (y1) gives 0.
float HoldSliderInput(float areaBottomY, float areaTopY, float pointerY);
// Released slider, one frame of df seconds: snaps to 0 at 0.01, else loses value × df.
float ReleasedSliderInput(float value, float frameSeconds);
// The lever's tilt about x for an input level: −50° at 0, +50° at 1.
inline float LeverAngle(float value) { return 100.0f * value - 50.0f; }

// Depth text: feet = truncate(depth × 100).
int32_t DepthFeet(float depthWorldUnits);

}  // namespace drill_rules
