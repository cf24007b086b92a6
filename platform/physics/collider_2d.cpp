/*
 * Maps a 2D shape's local outline into world space and answers bounds, outline and point queries
 * from it. Each query builds one affine map from the current transform and runs the shape's points
 * through it, so a shape class only supplies its corners. The map is not cached, so results follow
 * the transform as it stands at the call.
 */
#include "platform/physics/collider_2d.h"
#include "platform/inspector.h"

#include <algorithm>

#include "platform/physics/physics_system.h"
#include "platform/physics/shape_2d.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

namespace {
// Runs for every 2D collider every physics step, so it builds the map from the world pose
// once (rotation matrix times lossy scale) instead of transforming three points.
shape2d::Affine WorldAffine(const Collider2D& c, Vec2 offset, float* z = nullptr) {
  const Transform& t = c.transform();
  Vec3 p = t.position();
  Quat q = t.rotation();
  Vec3 s = t.lossyScale();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, wz = q.w * q.z;
  // The world images of local +x and +y, cut to the x/y plane. Turned 90 degrees about z at scale
  // (2, 1), ax is (0, 2) and ay is (-1, 0).
  Vec2 ax{(1 - 2 * (yy + zz)) * s.x, 2 * (xy + wz) * s.x};
  Vec2 ay{2 * (xy - wz) * s.y, (1 - 2 * (xx + zz)) * s.y};
  if (z) *z = p.z;
  return {Vec2{p.x, p.y} + ax * offset.x + ay * offset.y, ax, ay};
}
}  // namespace

void Collider2D::OnEnable() { Runtime::Current().System<PhysicsSystem>().Register(*this); }

void Collider2D::OnDisable() { Runtime::Current().System<PhysicsSystem>().Unregister(*this); }

Bounds Collider2D::bounds() const {
  float z = 0;
  shape2d::Affine m = WorldAffine(*this, offset, &z);
  size_t n = LocalPointCount();
  // A polygon may have no points; it then gets a zero-size box at its offset, and LocalPoint(0) is
  // not read.
  if (n == 0) return {{m.origin.x, m.origin.y, z}, {}};
  Vec2 lo = m.Apply(LocalPoint(0)), hi = lo;
  for (size_t i = 1; i < n; ++i) {
    Vec2 p = m.Apply(LocalPoint(i));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, z}, {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, 0}};
}

void Collider2D::WorldOutline(std::vector<Vec2>& out) const {
  shape2d::Affine m = WorldAffine(*this, offset);
  size_t n = LocalPointCount();
  for (size_t i = 0; i < n; ++i) out.push_back(m.Apply(LocalPoint(i)));
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  shape2d::Affine m = WorldAffine(*this, offset);
  return shape2d::ContainsPoint(LocalPointCount(), [&](size_t i) { return m.Apply(LocalPoint(i)); }, p);
}

// Corners follow one another around the box, as neighbouring indices form an edge of the outline.
Vec2 BoxCollider2D::LocalPoint(size_t i) const {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  switch (i) {
    case 0: return {-hx, -hy};
    case 1: return {hx, -hy};
    case 2: return {hx, hy};
    default: return {-hx, hy};
  }
}

}  // namespace ds

namespace ds {

void Collider2D::Inspect(Inspector& out) const {
  out.Field("isTrigger", isTrigger);
  out.Field("boundsCenter", bounds().center);
  out.Field("boundsSize", bounds().Size());
}

}  // namespace ds
