// Rules of levels and environments: which ground theme a level uses, how deep the earlier
// levels reach, what the oil pays, and the layer hardnesses. Plain functions; the managers
// call them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace level_rules {

// Environment index of a zero-based level: (level ÷ changePerLevel) mod count. A
// changePerLevel of 0 or less counts as 1 and a negative level as 0, so a bad remote
// value or a damaged save never divides by zero or indexes before the array. −1 only
// when there are no environments.
int EnvironmentIndex(int32_t zeroBasedLevel, int32_t changePerLevel, int count);
// What a remote "enviroment_change_per_level" really means (at least 1).
int32_t EffectiveChangePerLevel(int32_t changePerLevel);

// Sum over i = 0 … level − 2 of (depths[i mod count] − 0.7): the drilled depth of all
// earlier levels. 0 for level 1 (and for no environments).
float TotalStartDistance(std::span<const float> environmentDepths, int32_t level);
inline constexpr float kLevelOverlap = 0.7f;

// Money for reaching the oil: level × 200 + 200.
int32_t OilPrice(int32_t level);

// Record index of a level: level − 1, limited to [0, count − 1].
int LevelRecordIndex(int32_t level, int count);

// Hardness of ordinary layer j: list[j] × multiplier. A list shorter than the layers
// gives the rest of the layers its last entry (harder ground never turns soft at the
// bottom); an empty list gives 0.
float LayerHardness(std::span<const int32_t> hardnessList, size_t layerIndex, float multiplier);

}  // namespace level_rules
