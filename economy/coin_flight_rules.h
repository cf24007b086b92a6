// Where the coins of a gold payout appear and what each one carries, as plain rules.
#pragma once

#include "platform/math.h"

namespace coin_flight {

// Seconds a coin rests where it appeared, then how long it flies to the money label.
inline constexpr float kRestSeconds = 0.25f;
inline constexpr float kFlightSeconds = 0.75f;
// Coins land a little below the label's centre, so they vanish into the figures.
inline constexpr float kLandingDrop = 0.3f;

// A point in a spawn area. `c1` and `c2` are two independent draws inside the unit disc;
// the horizontal offset comes from the first and the vertical one from the second.
// The half-size is taken from the area's world bounds and scaled once more by the
// area's world scale, as the coin areas of the drilling scene were laid out with.
inline ds::Vec2 SpawnPoint(ds::Vec3 areaPosition, ds::Vec3 boundsSize, ds::Vec3 lossyScale, ds::Vec2 c1, ds::Vec2 c2) {
  return {areaPosition.x + c1.x * boundsSize.x / 2 * lossyScale.x,
          areaPosition.y + c2.y * boundsSize.y / 2 * lossyScale.y};
}

// The whole value of a group rides on its first coin, so the payout lands one second
// after the burst however many coins follow; the others are only for show.
constexpr int CoinValue(int coinIndex, int goldValue) { return coinIndex == 0 ? goldValue : 0; }

}  // namespace coin_flight
