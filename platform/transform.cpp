/*
 * Converts points, rotations and scales between an object's own space and the world by recursing
 * up its parents on each call. A point is scaled, rotated and then moved at every level; the way
 * back undoes the outermost parent first and reverses those steps.
 */
#include "platform/transform.h"

#include "platform/scene_object.h"

namespace ds {

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = local_rotation_.Rotate(local.Scaled(local_scale_)) + local_position_;
  if (Transform* up = parent()) return up->TransformPoint(p);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 in_parent = world;
  if (Transform* up = parent()) in_parent = up->InverseTransformPoint(world);
  Vec3 p = local_rotation_.Inverse().Rotate(in_parent - local_position_);
  // A zero scale flattens its axis and has no inverse, so that axis reads 0 instead of infinity or
  // NaN.
  auto safe_div = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safe_div(p.x, local_scale_.x), safe_div(p.y, local_scale_.y), safe_div(p.z, local_scale_.z)};
}

Vec3 Transform::position() const {
  if (Transform* up = parent()) return up->TransformPoint(local_position_);
  return local_position_;
}

void Transform::SetPosition(Vec3 world) {
  if (Transform* up = parent())
    local_position_ = up->InverseTransformPoint(world);
  else
    local_position_ = world;
}

Quat Transform::rotation() const {
  if (Transform* up = parent()) return up->rotation() * local_rotation_;
  return local_rotation_;
}

void Transform::SetRotation(Quat world) {
  // world = parent * local, hence local = inverse(parent) * world; the factors can't be swapped.
  if (Transform* up = parent())
    local_rotation_ = up->rotation().Inverse() * world;
  else
    local_rotation_ = world;
}

Vec3 Transform::lossyScale() const {
  if (Transform* up = parent()) return up->lossyScale().Scaled(local_scale_);
  return local_scale_;
}

}  // namespace ds
