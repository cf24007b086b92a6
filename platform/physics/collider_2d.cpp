#include "platform/physics/collider_2d.h"
#include "platform/inspector.h"

#include <algorithm>

#include "platform/physics/physics_system.h"
#include "platform/physics/shape_2d.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

namespace {
shape2d::Affine WorldAffine(const Collider2D& c, Vec2 offset) {
  const Transform& t = c.transform();
  Vec3 o = t.TransformPoint({offset.x, offset.y, 0});
  Vec3 x = t.TransformPoint({offset.x + 1, offset.y, 0}) - o;
  Vec3 y = t.TransformPoint({offset.x, offset.y + 1, 0}) - o;
  return {{o.x, o.y}, {x.x, x.y}, {y.x, y.y}};
}
}  // namespace

void Collider2D::OnEnable() { Runtime::Current().System<PhysicsSystem>().Register(*this); }

void Collider2D::OnDisable() { Runtime::Current().System<PhysicsSystem>().Unregister(*this); }

Bounds Collider2D::bounds() const {
  shape2d::Affine m = WorldAffine(*this, offset);
  size_t n = LocalPointCount();
  float z = transform().position().z;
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
