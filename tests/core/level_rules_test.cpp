/*
 * Checks the level arithmetic on plain numbers and lists, with no scene: which theme a level
 * shows, how far along it starts, what its oil costs and how hard its layers are. The hardness
 * tests form a chain, as the multiplier worked out for a level is the factor then applied to a
 * layer's base value. Much of the table data probes the edges: level 0 or below, levels past the
 * end of a list, and empty lists.
 */
#include "core/level_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/tamber_game_manager.h"

namespace {

using namespace level_rules;

// The theme is the zero-based level divided by the change rate, rounded down, then wrapped by the
// theme count. Level 7 at rate 2 with 3 themes gives 6 / 2 = 3, which wraps to 0. With no themes
// the result is −1.
TEST(Levels, EnvironmentFollowsLevelAndChangeRate) {
  struct Case {
    int32_t level;  // one-based
    int32_t change;
    int count;
    int env;
  };
  const Case cases[] = {
      {1, 1, 3, 0}, {2, 1, 3, 1}, {3, 1, 3, 2}, {4, 1, 3, 0},   // themes repeat in order
      {1, 2, 3, 0}, {2, 2, 3, 0}, {3, 2, 3, 1}, {4, 2, 3, 1},
      {5, 2, 3, 2}, {6, 2, 3, 2}, {7, 2, 3, 0},
      {3, 0, 3, 2}, {3, -4, 3, 2},                              // 0 or less counts as 1
      {0, 1, 3, 0}, {-5, 1, 3, 0},                              // damaged save: the first theme
      {3, 1, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnvironmentIndex(c.level - 1, c.change, c.count), c.env) << c.level << " / " << c.change;
  EXPECT_EQ(EffectiveChangePerLevel(0), 1);
  EXPECT_EQ(EffectiveChangePerLevel(3), 3);
}

TEST(Levels, TotalStartDistanceCountsEarlierLevels) {
  const std::vector<float> two{10, 10};
  EXPECT_FLOAT_EQ(TotalStartDistance(two, 1), 0);
  // Each earlier level adds its length less 0.7, so one level of 10 gives 9.3.
  EXPECT_FLOAT_EQ(TotalStartDistance(two, 2), 9.3f);
  EXPECT_NEAR(TotalStartDistance(two, 3), 18.6f, 1e-5f);
  const std::vector<float> mixed{10, 20, 30};
  // Level 5 has four levels before it but the list holds three, so the fourth starts again from
  // the first length, 10.
  EXPECT_NEAR(TotalStartDistance(mixed, 5), 9.3f + 19.3f + 29.3f + 9.3f, 1e-4f);
  EXPECT_FLOAT_EQ(TotalStartDistance(std::vector<float>{}, 5), 0);
}

TEST(Levels, OilPriceAndRecordIndex) {
  EXPECT_EQ(OilPrice(1), 400);
  EXPECT_EQ(OilPrice(3), 800);
  EXPECT_EQ(LevelRecordIndex(1, 5), 0);
  EXPECT_EQ(LevelRecordIndex(5, 5), 4);
  EXPECT_EQ(LevelRecordIndex(9, 5), 4);  // beyond the records: the last one
  EXPECT_EQ(LevelRecordIndex(0, 5), 0);
}

TEST(Levels, HardnessMultiplierByLevel) {
  const std::vector<int32_t> defaults{10, 180, 270};
  struct Case {
    int32_t level;
    float multiplier;
  };
  // Each multiplier is a tenth of the level's entry: 180 gives 18 and 270 gives 27. Level 7 is
  // held at the last entry and level 0 at the first.
  const Case cases[] = {{1, 1}, {2, 18}, {3, 27}, {7, 27}, {0, 1}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(TamberGameManager::InfiniteHardnessMultiplierAt(defaults, c.level), c.multiplier) << c.level;
  EXPECT_FLOAT_EQ(TamberGameManager::InfiniteHardnessMultiplierAt(std::vector<int32_t>{10}, 9), 1);
}

TEST(Levels, LayerHardnessFromTheListAndAShortList) {
  const std::vector<int32_t> defaults{5, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
  EXPECT_FLOAT_EQ(LayerHardness(defaults, 0, 1), 5);     // level 1, first layer
  EXPECT_FLOAT_EQ(LayerHardness(defaults, 0, 18), 90);   // level 2
  // The layer index is zero-based, so 10 picks the eleventh entry: 900 × 27 = 24300.
  EXPECT_FLOAT_EQ(LayerHardness(defaults, 10, 27), 24300);
  const std::vector<int32_t> one{7};
  EXPECT_FLOAT_EQ(LayerHardness(one, 0, 1), 7);
  EXPECT_FLOAT_EQ(LayerHardness(one, 10, 2), 14);        // the rest takes the last entry
  EXPECT_FLOAT_EQ(LayerHardness(std::vector<int32_t>{}, 3, 1), 0);
}

}  // namespace
