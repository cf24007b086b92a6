// The drilling scene's data as a designer edits it: the rules it must keep.
#include <gtest/gtest.h>

#include "content/drilling/ground_themes.h"
#include "content/drilling/obstacle_kinds.h"
#include "core/drill_rules.h"

namespace {

using namespace drilling_content;

TEST(DrillingContent, EveryLayerAndKindIsComplete) {
  ASSERT_GE(GroundThemes().size(), 3u);
  for (const GroundTheme& theme : GroundThemes())
    for (const LayerLook& layer : theme.layers) {
      EXPECT_GT(layer.thickness, 0) << theme.name << "/" << layer.name;
      EXPECT_GT(layer.goldValue, 0) << theme.name << "/" << layer.name;
    }
  // The size is asserted before the entries are used; the band test below indexes the same five
  // kinds.
  ASSERT_EQ(ObstacleKinds().size(), 5u);
  for (size_t k = 0; k < ObstacleKinds().size(); ++k) {
    const ObstacleKind& kind = ObstacleKinds()[k];
    // Position and type must agree because a layer's percent list is matched to the kinds by
    // index.
    EXPECT_EQ(static_cast<size_t>(kind.type), k) << "kinds are listed in type order";
    EXPECT_FALSE(kind.hardnessKey.empty());
    EXPECT_GT(kind.hardnessDefault, 0) << kind.name;
    EXPECT_TRUE(kind.itemType == ItemType::Rock || kind.itemType == ItemType::Gold) << kind.name;
  }
  for (const LayerObstacles& layer : LayerObstacleTable()) {
    int sum = 0;
    for (int p : layer.percent) sum += p;
    EXPECT_EQ(sum, 100);  // below 100 the last kind (Diamond) would take the rest
  }
}

TEST(DrillingContent, RocksAreSlowerThanTheBandTheyArePlacedIn) {
  // The starting drill on level 1, with the default hardness list.
  const float defaults[kOrdinaryLayers] = {5, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
  for (int j = 0; j < kOrdinaryLayers; ++j) {
    // The band runs at a floor of 0.05 of full speed from hardness 400 on (20 / 400). A rock of
    // hardness 40 runs at 0.075, faster than that band, so deep layers need harder kinds.
    const float band = drill_rules::LayerStepLength({.input = 1, .power = 20, .hardness = defaults[j]});
    const LayerObstacles& plan = LayerObstacleTable()[static_cast<size_t>(j)];
    for (size_t k = 0; k < 5; ++k) {
      // A kind with 0 percent is not planned for this layer, so its speed there does not matter.
      if (plan.percent[k] == 0) continue;
      const ObstacleKind& kind = ObstacleKinds()[k];
      const float rock = drill_rules::RockStepLength({.input = 1, .power = 20, .hardness = kind.hardnessDefault});
      EXPECT_LT(rock, band) << kind.name << " in layer " << j;
    }
  }
}

}  // namespace
