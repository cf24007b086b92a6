// The game's seedable random source. Ranges follow the conventions the game's rules
// were tuned with: float draws include both ends, integer draws exclude the top.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace ds {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(uint64_t seed);

  float Value();                        // [0, 1]
  float Range(float min, float max);    // [min, max]
  int Range(int min, int max);          // [min, max), min when max <= min
  Vec2 InsideUnitCircle();

  // The game-wide source (seeded by the host with --seed).
  static Random& Shared();

 private:
  uint32_t NextU32();
  uint64_t s_[2];
};

}  // namespace ds
