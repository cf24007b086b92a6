// One obstacle kind's chance, in percent, in one layer.
#pragma once

#include <cstdint>

#include "core/obstacle_type.h"

struct ProbabilityInfo {
  ObstacleType Type = ObstacleType::Stone;
  int32_t Probability = 0;

  ProbabilityInfo() = default;
  ProbabilityInfo(ObstacleType type, int32_t probability) : Type(type), Probability(probability) {}
};
