#include "economy/coin_flight_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(CoinFlightRules, SpawnPointUsesTheFirstDrawForXAndTheSecondForY) {
  struct Case {
    ds::Vec3 scale;
    ds::Vec2 c1, c2, expected;
  };
  const ds::Vec3 area{10, -4, 3};
  const ds::Vec3 size{4, 2, 0};
  const Case cases[] = {
      {{1, 1, 1}, {0, 0}, {0, 0}, {10, -4}},
      {{1, 1, 1}, {1, 0.9f}, {0.9f, -1}, {12, -5}},  // only c1.x and c2.y count
      {{1, 1, 1}, {-0.5f, 0}, {0, 0.5f}, {9, -3.5f}},
      {{2, 3, 1}, {1, 0}, {0, 1}, {14, -1}},  // the world scale applies on top of the bounds
  };
  for (const Case& c : cases) {
    ds::Vec2 p = coin_flight::SpawnPoint(area, size, c.scale, c.c1, c.c2);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
  }
}

}  // namespace
