#include "core/ground_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ground_rules;

TEST(ObstacleChoice, RunningSumWithTiesToTheEarlierKind) {
  // Stone, BigStone, Metal, Gold, Diamond
  const std::vector<int32_t> p{50, 30, 20, 0, 0};
  struct Case {
    float r;
    int kind;
  };
  const Case cases[] = {{0, 0}, {50, 0}, {50.001f, 1}, {80, 1}, {80.01f, 2}, {100, 2}};
  for (const Case& c : cases) EXPECT_EQ(ChooseKindIndex(p, c.r), c.kind) << c.r;
}

TEST(ObstacleChoice, ShortPercentagesFallToTheLastKind) {
  EXPECT_EQ(ChooseKindIndex(std::vector<int32_t>{40, 20, 0}, 80), 2);
  EXPECT_EQ(ChooseKindIndex(std::vector<int32_t>{0, 0, 0}, 0), 0);  // r 0 ties with 0: the first kind
  EXPECT_EQ(ChooseKindIndex(std::vector<int32_t>{}, 10), -1);
}

TEST(ObstacleChoice, LayerProbabilityTakesTheFirstEntryOfAKind) {
  const std::vector<ProbabilityInfo> layer{{ObstacleType::Stone, 30}, {ObstacleType::Gold, 10},
                                           {ObstacleType::Stone, 90}};
  EXPECT_EQ(LayerProbability(layer, ObstacleType::Stone), 30);
  EXPECT_EQ(LayerProbability(layer, ObstacleType::Gold), 10);
  EXPECT_EQ(LayerProbability(layer, ObstacleType::Diamond), 0);
}

TEST(ObstaclePlacement, SpreadDownFromAThirdAboveTheCentre) {
  // half height 3, three obstacles: spacing 1.5, top = centre + 1
  EXPECT_FLOAT_EQ(ObstacleY(-10, 3, 3, 0, 0), -9);
  EXPECT_FLOAT_EQ(ObstacleY(-10, 3, 3, 1, 0), -10.5f);
  EXPECT_FLOAT_EQ(ObstacleY(-10, 3, 3, 2, 0.3f), -9 - 1.5f * 2.3f);
  EXPECT_FLOAT_EQ(ObstacleY(-10, 3, 3, 0, -0.1f), -9 + 0.15f);
}

TEST(Gold, AmountIsTruncatedInFloats) {
  struct Case {
    float value;
    int32_t level;
    float multiplier;
    int32_t amount;
  };
  const Case cases[] = {{10, 3, 1.1f, 33}, {10, 1, 1.1f, 11}, {5, 1, 1.1f, 5}, {0, 5, 1.1f, 0},
                        {7, 2, 1.0f, 14}, {1, 1, 1e30f, INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(GoldAmount(c.value, c.level, c.multiplier), c.amount) << c.value;
}

TEST(Gold, PayoutPassesOncePerDeeperLayer) {
  EXPECT_TRUE(PayoutPasses(false, false, -5, 0));   // no paying layer yet
  EXPECT_TRUE(PayoutPasses(false, true, -5, 0));    // even after the run
  EXPECT_TRUE(PayoutPasses(true, false, -6, -5));   // deeper
  EXPECT_FALSE(PayoutPasses(true, false, -5, -5));  // the same layer again (after a rock)
  EXPECT_FALSE(PayoutPasses(true, false, -4, -5));  // shallower: later runs above the deepest
  EXPECT_FALSE(PayoutPasses(true, true, -6, -5));   // run over
}

TEST(CleanUp, DrillColumnAboveTheCameraAndColumnsLeftBehind) {
  EXPECT_TRUE(ClearedInDrillColumn(0.19f, 5, 0, 4));
  EXPECT_FALSE(ClearedInDrillColumn(0.2f, 5, 0, 4));
  EXPECT_TRUE(ClearedInDrillColumn(-0.19f, 5, 0, 4));
  EXPECT_FALSE(ClearedInDrillColumn(0, 4, 0, 4));   // level with the camera stays
  EXPECT_FALSE(ClearedInDrillColumn(0, 3, 0, 4));   // below it stays

  EXPECT_TRUE(ClearedBehind(10.1f, 0, 10));
  EXPECT_FALSE(ClearedBehind(10, 0, 10));
  EXPECT_FALSE(ClearedBehind(-20, 0, 10));  // the side the runs go to is kept
}

TEST(GroundLoop, MovesTheFarthestSegmentToTheFarEnd) {
  const ds::Vec3 left{-1, 0, 0};
  // four segments 10 wide; the camera walked to −25
  std::vector<float> xs{0, 10, -10, -20};
  LoopMove plan = PlanLoop(xs, -25, 10, left);
  EXPECT_EQ(plan.segment, 1);
  EXPECT_TRUE(plan.moves);  // 35 > 20
  EXPECT_FLOAT_EQ(plan.offset.x, -40);
  EXPECT_FLOAT_EQ(plan.clearDistance, 20);

  plan = PlanLoop(xs, -10, 10, left);  // exactly 20 away: stays
  EXPECT_FALSE(plan.moves);
  plan = PlanLoop(xs, 0, -10, left);  // a negative width works by its size
  EXPECT_FLOAT_EQ(plan.offset.x, -40);
  EXPECT_FLOAT_EQ(plan.clearDistance, 20);
  EXPECT_EQ(PlanLoop(std::vector<float>{}, 0, 10, left).segment, -1);
}

}  // namespace
