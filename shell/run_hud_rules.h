// What the drilling HUD says and shows, as plain rules: the end-of-run banner's words,
// when its "tap" line may appear, and the colours of the fuel and heat gauges.
#pragma once

#include <cstdint>
#include <string>

#include "core/end_reason.h"
#include "platform/math.h"

namespace run_hud {

// Why the run ended, as the controller's state shows it the frame after it ended. The
// oil wins; otherwise an empty tank; otherwise the drill overheated.
EndReason InferEndReason(bool oilReached, float fuelLeft);

struct EndBannerText {
  std::string title;
  std::string prompt;
};
EndBannerText EndBanner(EndReason reason, int32_t level);

// The run's result line, e.g. "170 ft   +12".
std::string ResultLine(int32_t depthFeet, int32_t coins);

// A tap pays the run only once the claim is open and the rig stands still again (no rise,
// no side step); before that a "tap" line would be a lie.
bool TapPromptShown(bool awaitingClaim, bool goingUp, float secondsSinceGoUp, float sideStepSeconds);

// Tank fraction 0..1: green when full, orange under 40 %, red under 20 %.
ds::Color FuelColor(float fraction);
// Heat step 0..steps: cold blue through orange to red at the limit.
ds::Color HeatColor(int32_t step, int32_t steps);
// Fraction of a gauge, safe for a zero or broken maximum.
float GaugeFraction(float value, float maximum);

}  // namespace run_hud
