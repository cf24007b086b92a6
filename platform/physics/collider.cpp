#include "platform/physics/collider.h"
#include "platform/inspector.h"

#include <cmath>

#include "platform/physics/physics_system.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

void Collider::OnEnable() { Runtime::Current().System<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() { Runtime::Current().System<PhysicsSystem>().Unregister(*this); }

Bounds BoxCollider::bounds() const {
  // Runs for every collider every physics step: one rotation matrix instead of rotating
  // three axes, and no point transform for the usual centred box.
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  Quat q = t.rotation();
  Vec3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
            std::fabs(size.z * scale.z) * 0.5f};
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float m00 = 1 - 2 * (yy + zz), m01 = 2 * (xy - wz), m02 = 2 * (xz + wy);
  float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz), m12 = 2 * (yz - wx);
  float m20 = 2 * (xz - wy), m21 = 2 * (yz + wx), m22 = 1 - 2 * (xx + yy);
  // Enclose the rotated box: each world axis gets the projections of the three half axes.
  Vec3 ext{std::fabs(m00) * half.x + std::fabs(m01) * half.y + std::fabs(m02) * half.z,
           std::fabs(m10) * half.x + std::fabs(m11) * half.y + std::fabs(m12) * half.z,
           std::fabs(m20) * half.x + std::fabs(m21) * half.y + std::fabs(m22) * half.z};
  Vec3 world_center = center == Vec3{} ? t.position() : t.TransformPoint(center);
  return {world_center, ext};
}

std::optional<float> BoxCollider::IntersectRay(const Ray& ray, float max_distance, Vec3* normal) const {
  // Slab test in the box's own space; an affine map keeps the ray parameter, so t is the
  // world distance along the (unit) world direction.
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return std::nullopt;
  Vec3 o = t.InverseTransformPoint(ray.origin);
  Vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
  Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
  float o_[3] = {o.x, o.y, o.z}, d_[3] = {d.x, d.y, d.z};
  float lo_[3] = {lo.x, lo.y, lo.z}, hi_[3] = {hi.x, hi.y, hi.z};
  float t_enter = -kInfinity, t_exit = kInfinity;
  int enter_axis = -1;
  float enter_sign = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d_[i]) < 1e-12f) {
      if (o_[i] < lo_[i] || o_[i] > hi_[i]) return std::nullopt;
      continue;
    }
    float t0 = (lo_[i] - o_[i]) / d_[i], t1 = (hi_[i] - o_[i]) / d_[i];
    float sign = -1;  // entering through the low face
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    if (t0 > t_enter) {
      t_enter = t0;
      enter_axis = i;
      enter_sign = sign;
    }
    t_exit = std::min(t_exit, t1);
    if (t_enter > t_exit) return std::nullopt;
  }
  if (t_exit < 0) return std::nullopt;
  float hit = std::max(t_enter, 0.0f);
  if (hit > max_distance) return std::nullopt;
  if (normal) {
    if (t_enter < 0 || enter_axis < 0) {
      *normal = -ray.direction;  // started inside
    } else {
      // Normals map with the inverse scale.
      Vec3 n{enter_axis == 0 ? enter_sign / scale.x : 0, enter_axis == 1 ? enter_sign / scale.y : 0,
             enter_axis == 2 ? enter_sign / scale.z : 0};
      *normal = Normalized(t.rotation().Rotate(n));
    }
  }
  return hit;
}

}  // namespace ds

namespace ds {

void Collider::Inspect(Inspector& out) const {
  out.Field("isTrigger", isTrigger);
  out.Field("boundsCenter", bounds().center);
  out.Field("boundsSize", bounds().Size());
}

}  // namespace ds
