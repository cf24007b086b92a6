// Plain 2D geometry for the physics code: transforming outlines and testing them.
#pragma once

#include <cmath>
#include <cstddef>

#include "platform/math.h"

namespace ds::shape2d {

// x/y part of a transform's local-to-world map (exact: transforms are affine).
struct Affine {
  Vec2 origin, ax, ay;
  Vec2 Apply(Vec2 p) const { return origin + ax * p.x + ay * p.y; }
};

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Even-odd rule; points exactly on an edge may fall either way.
template <class PointAt>
bool ContainsPoint(size_t count, PointAt&& at, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    Vec2 a = at(i), b = at(j);
    if ((a.y > p.y) != (b.y > p.y)) {
      float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return count >= 3 && inside;
}

// Proper crossing of two segments (touching ends or collinear overlap do not count).
inline bool SegmentsCross(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
  float d1 = Cross(a1 - a0, b0 - a0), d2 = Cross(a1 - a0, b1 - a0);
  float d3 = Cross(b1 - b0, a0 - b0), d4 = Cross(b1 - b0, a1 - b0);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Parameter t >= 0 along origin + dir * t where the ray meets segment a-b, or -1.
inline float RaySegment(Vec2 origin, Vec2 dir, Vec2 a, Vec2 b) {
  Vec2 e = b - a;
  float denom = Cross(dir, e);
  if (std::fabs(denom) < 1e-12f) return -1;
  Vec2 ao = a - origin;
  float t = Cross(ao, e) / denom;
  float u = Cross(ao, dir) / denom;
  if (t < 0 || u < 0 || u > 1) return -1;
  return t;
}

// Whether two closed outlines share area (or one holds the other).
inline bool OutlinesOverlap(const Vec2* a, size_t na, const Vec2* b, size_t nb) {
  if (na < 3 || nb < 3) return false;
  for (size_t i = 0; i < na; ++i)
    for (size_t j = 0; j < nb; ++j)
      if (SegmentsCross(a[i], a[(i + 1) % na], b[j], b[(j + 1) % nb])) return true;
  // No edges cross: the outlines are apart, or one lies inside the other. A vertex inside
  // the other outline shows nesting; the vertex averages catch outlines whose vertices
  // all lie exactly on the other's edges (the same box twice).
  auto at_a = [&](size_t i) { return a[i]; };
  auto at_b = [&](size_t i) { return b[i]; };
  for (size_t i = 0; i < na; ++i)
    if (ContainsPoint(nb, at_b, a[i])) return true;
  for (size_t j = 0; j < nb; ++j)
    if (ContainsPoint(na, at_a, b[j])) return true;
  Vec2 ca, cb;
  for (size_t i = 0; i < na; ++i) ca = ca + a[i];
  for (size_t j = 0; j < nb; ++j) cb = cb + b[j];
  ca = ca * (1.0f / na);
  cb = cb * (1.0f / nb);
  return ContainsPoint(nb, at_b, ca) || ContainsPoint(na, at_a, cb);
}

}  // namespace ds::shape2d
