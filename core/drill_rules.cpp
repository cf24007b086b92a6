/*
 * Computes descent, heat, input and depth figures from the arguments alone, keeping nothing
 * between calls. Both step lengths share PowerOverHardness, and HeatAfterDrilling falls back on
 * HeatAfterIdle at or above the threshold depth. Guards written as negated comparisons also catch
 * NaN, which fails every ordered comparison.
 */
#include "core/drill_rules.h"

#include <cmath>
#include <limits>

#include "platform/math.h"

namespace drill_rules {

using ds::mathf::Clamp;

float PowerOverHardness(float power, float hardness) {
  if (hardness == 0) return std::numeric_limits<float>::max();
  return power / hardness;
}

float LayerStepLength(const LayerStep& s) {
  // With the default values and full input, 20 ÷ 5 gives 4, the clamp cuts it to 1, and the step
  // is 0.02.
  const float ratio = PowerOverHardness(s.power, s.hardness);
  return s.dt * s.input * Clamp(ratio * s.effectiveness, s.minSpeed, s.maxSpeed) * s.settingsMultiplier *
         s.remoteMultiplier;
}

float RockStepLength(const RockStep& s) {
  // The same defaults in rock give 0.02 × 1 × 0.1 × 2.5 = 0.005, a quarter of the step in a plain
  // layer.
  const float ratio = PowerOverHardness(s.power, s.hardness);
  return s.dt * s.input * Clamp(ratio * 1.5f, s.minSpeed, s.maxSpeed) * 0.1f * Clamp(ratio, 1.0f, 2.5f) *
         s.remoteMultiplier;
}

bool BreaksThrough(float obstacleHeight, float firstEnterY, float drillY) {
  // The drill moves down, so the difference grows as it descends; an obstacle 2 high breaks after
  // more than 0.9.
  return obstacleHeight * 0.45f < firstEnterY - drillY;
}

float HeatAfterIdle(float heat, float coldReduce, float dt, float limit) {
  return Clamp(heat - 2.0f * coldReduce * dt, 0.0f, limit);
}

float HeatAfterDrilling(const HeatStep& s) {
  const float d = s.totalDepth;
  const float t = s.threshold;
  if (!(d - t > 0)) return HeatAfterIdle(s.heat, s.coldReduce, s.dt, s.limit);
  // T of 0 means every depth below the surface is "5 × T deep"; any other T divides, a
  // negative one from bad tuning too (its ratio is then below 1, so 1).
  const float q = t == 0 ? 5.0f : Clamp(d / t, 1.0f, 5.0f);
  // A start outside (0, 1] turns the cooler off, so any input heats. With a start of 0.5, an input
  // of 0.3 cools by 0.7 × dt × coldReduce, while 0.5 already heats.
  const bool coolerOff = s.coolerStart <= 0 || s.coolerStart > 1;
  if (coolerOff || s.input >= s.coolerStart) return s.heat + q * s.input * s.dt;
  return Clamp(s.heat - (1.0f - s.input) * s.dt * s.coldReduce, 0.0f, s.limit);
}

int32_t HeatIndex(float heat, float limit) {
  if (!(limit > 0)) return heat > 0 ? 22 : 0;
  // With a limit of 10, a heat of 6 gives 13.2, which truncates to 13.
  const float idx = heat / (limit / 22.0f);
  // The heat is unbounded while the broken-drill panel waits; never overflow the integer.
  if (!(idx < 2147483520.0f)) return std::numeric_limits<int32_t>::max();
  if (!(idx > -2147483520.0f)) return std::numeric_limits<int32_t>::min();
  return ds::mathf::Truncate(idx);
}

float SmokeRate(float heatFraction) { return ds::mathf::Lerp(4.0f, 15.0f, heatFraction); }

float DecayedInput(float input, float dt, float reducePerSecond) {
  return Clamp(input - dt * reducePerSecond, 0.0f, 1.0f);
}

std::optional<float> SwipeInput(float dx, float maxDelta, float currentInput) {
  if (dx >= 0) return 0.0f;
  // |dx| ÷ 0 is +inf, which the clamped lerp turns into full input.
  const float v = ds::mathf::Lerp(0.25f, 1.0f, std::fabs(dx) / maxDelta);
  // A stroke can only raise the input: half of maxDelta gives 0.625, which is ignored when the
  // input is already 0.7.
  if (v > currentInput) return v;
  return std::nullopt;
}

float HoldSliderInput(float areaBottomY, float areaTopY, float pointerY) {
  return 1.0f - ds::mathf::InverseLerp(areaBottomY, areaTopY, pointerY);
}

float ReleasedSliderInput(float value, float frameSeconds) {
  // The proportional loss shrinks with the value and would only creep towards 0, so small values
  // snap.
  if (value <= 0.01f) return 0.0f;
  return value - value * frameSeconds;
}

int32_t DepthFeet(float depthWorldUnits) {
  const float feet = depthWorldUnits * 100.0f;
  // 2147483520 is the largest float below 2^31, so anything under it fits the integer.
  if (!(feet < 2147483520.0f)) return std::numeric_limits<int32_t>::max();
  if (!(feet > -2147483520.0f)) return std::numeric_limits<int32_t>::min();
  return ds::mathf::Truncate(feet);
}

}  // namespace drill_rules
