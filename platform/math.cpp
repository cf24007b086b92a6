/*
 * Holds the quaternion and box maths too long for the header. Rotations are built by AxisAngle,
 * which Euler combines and ToEuler reads back.
 */
#include "platform/math.h"

namespace ds {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  float len = axis.Length();
  // A zero axis has no direction to divide out, so it gives the identity.
  if (len == 0) return {};
  Vec3 n = axis / len;
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  // z first, then x, then y: q = qy * qx * qz
  return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::ToEuler() const {
  // Inverse of Euler() above (y * x * z order).
  float sinx = 2.0f * (w * x - y * z);
  Vec3 e;
  // From about 89.2 degrees of x, y and z turn about nearly the same axis. z is set to 0 and y
  // takes the whole turn.
  if (std::fabs(sinx) >= 0.9999f) {
    e.x = std::copysign(90.0f, sinx);
    e.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
    e.z = 0;
  } else {
    e.x = std::asin(sinx) * kRadToDeg;
    e.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    e.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  // Angles come back from 0 up to 360, so -30 reads as 330.
  auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives q * v * inverse(q) with two cross products; this holds only for a unit quaternion.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = Cross(q, v) * 2.0f;
  return v + t * w + Cross(q, t);
}

Quat Slerp(const Quat& a, const Quat& b0, float t) {
  Quat b = b0;
  float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // b and -b are the same rotation; flipping the sign takes the shorter way round.
  if (cosom < 0) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  float k0, k1;
  // Nearly equal rotations make sin(om) almost zero, so plain linear weights avoid the division.
  if (cosom > 0.9995f) {
    k0 = 1 - t;
    k1 = t;
  } else {
    float om = std::acos(cosom);
    float so = std::sin(om);
    k0 = std::sin((1 - t) * om) / so;
    k1 = std::sin(t * om) / so;
  }
  Quat r{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
  float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return {r.x / n, r.y / n, r.z / n, r.w / n};
}

bool Bounds::Intersects(const Bounds& o) const {
  Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
  // The comparisons include equality, so boxes that only touch count as intersecting.
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::Intersects2D(const Bounds& o) const {
  Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y;
}

bool Bounds::Contains(Vec3 p) const {
  Vec3 a0 = Min(), a1 = Max();
  return p.x >= a0.x && p.x <= a1.x && p.y >= a0.y && p.y <= a1.y && p.z >= a0.z && p.z <= a1.z;
}

}  // namespace ds
