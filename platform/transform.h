// Position, rotation and scale of a scene object relative to its parent.
// World values are derived on demand by walking up the parents: hierarchies in this
// game are shallow, and it keeps a moved parent from leaving stale caches behind.
#pragma once

#include "platform/math.h"

namespace ds {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // local
  Vec3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 p) { local_position_ = p; }
  Quat localRotation() const { return local_rotation_; }
  void SetLocalRotation(Quat q) { local_rotation_ = q; }
  Vec3 localEulerAngles() const { return local_rotation_.ToEuler(); }
  void SetLocalEulerAngles(Vec3 degrees) { local_rotation_ = Quat::Euler(degrees); }
  Vec3 localScale() const { return local_scale_; }
  void SetLocalScale(Vec3 s) { local_scale_ = s; }

  // world
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 world_delta) { SetPosition(position() + world_delta); }

  // Copies the local values from another transform (used when copying templates).
  void CopyLocal(const Transform& other) {
    local_position_ = other.local_position_;
    local_rotation_ = other.local_rotation_;
    local_scale_ = other.local_scale_;
  }

 private:
  SceneObject* owner_;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_{1, 1, 1};
};

}  // namespace ds
