// Rules of the ground: which obstacle kind a layer gets, where obstacles stand, what
// layers and obstacles pay, which obstacles are cleared, and how the ground segments loop.
// Plain functions over plain data; ObstacleGenerator and GameController call them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/obstacle_type.h"
#include "core/probability_info.h"
#include "platform/math.h"

namespace ground_rules {

// obstacle choice

// The layer's percentage for a kind: its first entry of that type, 0 when it has none.
int32_t LayerProbability(std::span<const ProbabilityInfo> layerInfos, ObstacleType kind);

// Weighted choice over the kinds in list order: `percentages[i]` is the layer's chance of
// kind i and r is drawn from [0, 100]. The first kind whose running sum reaches r wins (a
// tie picks the earlier kind); when the sum stays below r the last kind wins. −1 only for
// an empty list.
int ChooseKindIndex(std::span<const int32_t> percentages, float r);

// placement

// World y of obstacle j of n in a layer whose collider box has this centre and half
// height, with u drawn from [−0.1, 0.3]: top − spacing × (j + u), top = centre + e ÷ 3,
// spacing = 1.5 × e ÷ n.
float ObstacleY(float layerCenterY, float halfHeight, int count, int index, float u);
inline constexpr float kObstacleJitterMin = -0.1f;
inline constexpr float kObstacleJitterMax = 0.3f;

// money

// truncate(goldValue × level × gold_gain_multiplier), in floats.
int32_t GoldAmount(float goldValue, int32_t level, float goldGainMultiplier);
inline constexpr int kLayerPayoutCoins = 10;
inline constexpr int kObstaclePayoutCoins = 5;

// Whether entering an ordinary layer (or the oil) settles the paying layer. Passes when
// there is no paying layer yet, or while the run goes on and the new layer lies deeper.
bool PayoutPasses(bool payingLayerExists, bool runFinished, float newLayerY, float payingLayerY);

// clean-up

// An obstacle of the drill's own column above the camera (|x − drillX| < 0.2, y above).
bool ClearedInDrillColumn(float obstacleX, float obstacleY, float drillX, float cameraY);
inline constexpr float kDrillColumnHalfWidth = 0.2f;
// An obstacle left behind on the greater-x side, more than maxDistance from x.
bool ClearedBehind(float obstacleX, float x, float maxDistance);

// ground loop

struct LoopMove {
  int segment = -1;    // index (into the given x list) of the segment with the greatest x
  bool moves = false;  // it is more than `clearDistance` from the camera
  ds::Vec3 offset;     // where it moves by: Direction × (|MoveDistance| × count)
  float clearDistance = 0;  // |2 × MoveDistance|, also the clean-up distance behind
};
LoopMove PlanLoop(std::span<const float> segmentXs, float cameraX, float moveDistance, ds::Vec3 direction);

}  // namespace ground_rules
