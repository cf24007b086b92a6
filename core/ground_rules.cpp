/*
 * Works out the ground's choices, positions, payouts and clean-up from its arguments alone,
 * holding no state. ObstacleGenerator collects one LayerProbability per kind, passes them to
 * ChooseKindIndex and places the copy with ObstacleY. Random numbers are drawn by the caller, so
 * equal arguments give equal results.
 */
#include "core/ground_rules.h"

#include <cmath>
#include <limits>

namespace ground_rules {

int32_t LayerProbability(std::span<const ProbabilityInfo> layerInfos, ObstacleType kind) {
  for (const ProbabilityInfo& info : layerInfos)
    if (info.Type == kind) return info.Probability;
  return 0;
}

// With percentages 20, 30, 50, r = 20 gives index 0 and r = 20.5 gives index 1. With only 20 and
// 30, r = 90 exceeds the sum of 50 and falls through to index 1.
int ChooseKindIndex(std::span<const int32_t> percentages, float r) {
  if (percentages.empty()) return -1;
  float sum = 0;
  for (size_t i = 0; i < percentages.size(); ++i) {
    sum += static_cast<float>(percentages[i]);
    if (r <= sum) return static_cast<int>(i);
  }
  return static_cast<int>(percentages.size()) - 1;
}

float ObstacleY(float layerCenterY, float halfHeight, int count, int index, float u) {
  if (count <= 0) return layerCenterY;
  const float top = layerCenterY + halfHeight / 3.0f;
  const float spacing = 1.5f * halfHeight / static_cast<float>(count);
  return top - spacing * (static_cast<float>(index) + u);
}

// The cast drops the fraction: 2.5 × 3 × 1.5 = 11.25 pays 11. The negated comparison also catches
// NaN, which returns the maximum.
int32_t GoldAmount(float goldValue, int32_t level, float goldGainMultiplier) {
  const float amount = goldValue * static_cast<float>(level) * goldGainMultiplier;
  // A wild remote multiplier must not overflow the integer (undefined behaviour).
  if (!(amount < 2147483520.0f)) return std::numeric_limits<int32_t>::max();
  if (!(amount > -2147483520.0f)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(amount);
}

bool PayoutPasses(bool payingLayerExists, bool runFinished, float newLayerY, float payingLayerY) {
  if (!payingLayerExists) return true;
  return !runFinished && newLayerY < payingLayerY;
}

bool ClearedInDrillColumn(float obstacleX, float obstacleY, float drillX, float cameraY) {
  return std::fabs(obstacleX - drillX) < kDrillColumnHalfWidth && cameraY < obstacleY;
}

bool ClearedBehind(float obstacleX, float x, float maxDistance) {
  return obstacleX > x && std::fabs(obstacleX - x) > maxDistance;
}

LoopMove PlanLoop(std::span<const float> segmentXs, float cameraX, float moveDistance, ds::Vec3 direction) {
  LoopMove plan;
  plan.clearDistance = std::fabs(2.0f * moveDistance);
  if (segmentXs.empty()) return plan;
  // The last of an ascending sort by x; of equal greatest values, the later one.
  size_t last = 0;
  for (size_t i = 1; i < segmentXs.size(); ++i)
    if (segmentXs[i] >= segmentXs[last]) last = i;
  plan.segment = static_cast<int>(last);
  plan.moves = std::fabs(segmentXs[last] - cameraX) > plan.clearDistance;
  // Segments at 0, 10 and 20 with a move distance of 10 and direction x = -1 shift the last one by
  // -30, to -10, one step beyond the first.
  plan.offset = direction * (std::fabs(moveDistance) * static_cast<float>(segmentXs.size()));
  return plan;
}

}  // namespace ground_rules
