/*
 * Turns run state and gauge numbers into the words and colours the HUD shows, keeping nothing
 * between calls. At the end of a run the reason from InferEndReason selects the text in EndBanner.
 * FuelColor expects a ready fraction, while HeatColor takes a raw step and scales it through
 * GaugeFraction itself.
 */
#include "shell/run_hud_rules.h"

#include <fmt/format.h>

#include "content/palette.h"

namespace run_hud {

EndReason InferEndReason(bool oilReached, float fuelLeft) {
  if (oilReached) return EndReason::LevelClear;
  if (fuelLeft <= 0) return EndReason::OutOfFuel;
  return EndReason::Overheat;
}

EndBannerText EndBanner(EndReason reason, int32_t level) {
  switch (reason) {
    case EndReason::LevelClear: return {fmt::format("LEVEL {} CLEAR!", level), "TAP FOR NEXT LEVEL"};
    case EndReason::OutOfFuel: return {"OUT OF FUEL", "TAP TO DRILL AGAIN"};
    case EndReason::Overheat: return {"DRILL OVERHEATED", "TAP TO DRILL AGAIN"};
  }
  return {"RUN OVER", "TAP TO DRILL AGAIN"};
}

std::string ResultLine(int32_t depthFeet, int32_t coins) { return fmt::format("{} ft    +{}", depthFeet, coins); }

bool TapPromptShown(bool awaitingClaim, bool goingUp, float secondsSinceGoUp, float sideStepSeconds) {
  return awaitingClaim && !goingUp && secondsSinceGoUp >= sideStepSeconds;
}

ds::Color FuelColor(float fraction) {
  // Both limits are strict, so a tank at exactly 0.2 is already orange.
  if (fraction < 0.2f) return ds::palette::ButtonRed;
  if (fraction < 0.4f) return ds::palette::ButtonOrange;
  return ds::palette::FuelGreen;
}

ds::Color HeatColor(int32_t step, int32_t steps) {
  const float f = GaugeFraction(static_cast<float>(step), static_cast<float>(steps));
  // The two halves meet at orange: step 11 of 22 gives f = 0.5, which takes the second blend at 0.
  if (f < 0.5f) return ds::mathf::LerpUnclamped(ds::palette::HeatCold, ds::palette::ButtonOrange, f * 2);
  return ds::mathf::LerpUnclamped(ds::palette::ButtonOrange, ds::palette::HeatHot, (f - 0.5f) * 2);
}

float GaugeFraction(float value, float maximum) {
  // Written as a negated test so that a NaN maximum also gives 0, as zero and negative ones do.
  if (!(maximum > 0)) return 0;
  return ds::mathf::Clamp(value / maximum, 0.0f, 1.0f);
}

}  // namespace run_hud
