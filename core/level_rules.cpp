/*
 * Maps level numbers to environments, start depths, prices, records and hardnesses without keeping
 * state. Levels count from 1, except in EnvironmentIndex, which expects a zero-based one.
 */
#include "core/level_rules.h"

namespace level_rules {

int32_t EffectiveChangePerLevel(int32_t changePerLevel) { return changePerLevel < 1 ? 1 : changePerLevel; }

int EnvironmentIndex(int32_t zeroBasedLevel, int32_t changePerLevel, int count) {
  if (count <= 0) return -1;
  const int32_t level = zeroBasedLevel < 0 ? 0 : zeroBasedLevel;
  // Zero-based level 7 with a change every 3 levels and 2 environments gives 7 ÷ 3 = 2, and 2 mod
  // 2 = index 0.
  return static_cast<int>((level / EffectiveChangePerLevel(changePerLevel)) % count);
}

float TotalStartDistance(std::span<const float> environmentDepths, int32_t level) {
  if (environmentDepths.empty()) return 0;
  float total = 0;
  const size_t count = environmentDepths.size();
  // Depths 10 and 20 at level 4 add 9.3 + 19.3 + 9.3 = 37.9, the list starting over at the third
  // step.
  for (int32_t i = 0; i <= level - 2; ++i)
    total += environmentDepths[static_cast<size_t>(i) % count] - kLevelOverlap;
  return total;
}

int32_t OilPrice(int32_t level) { return level * 200 + 200; }

int LevelRecordIndex(int32_t level, int count) {
  if (count <= 0) return -1;
  int32_t index = level - 1;
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  return static_cast<int>(index);
}

float LayerHardness(std::span<const int32_t> hardnessList, size_t layerIndex, float multiplier) {
  if (hardnessList.empty()) return 0;
  const size_t j = layerIndex < hardnessList.size() ? layerIndex : hardnessList.size() - 1;
  return static_cast<float>(hardnessList[j]) * multiplier;
}

}  // namespace level_rules
