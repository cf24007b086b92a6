// A half-line in world space: physics ray casts and camera picking.
#pragma once

#include <limits>

#include "platform/math.h"

namespace ds {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline Vec3 Normalized(Vec3 v) {
  float len = v.Length();
  return len > 0 ? v / len : Vec3{};
}

}  // namespace ds
