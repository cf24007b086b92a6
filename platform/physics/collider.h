// 3D colliders: the volumes that triggers, contacts and ray casts work with.
//
// A collider takes part in physics while it is enabled and its object is active. Its world
// box (`bounds()`) follows the transform's position, rotation and lossy scale; a rotated
// box is enclosed by an axis-aligned one, while ray casts test the rotated box exactly.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physics_proxy.h"
#include "platform/ray.h"

namespace ds {

class Collider : public Component {
 public:
  bool isTrigger = false;

  // World-space axis-aligned box, computed from the current transform.
  virtual Bounds bounds() const = 0;
  // Distance along `ray` to the first point of this volume within max_distance (0 when
  // the ray starts inside), with the surface normal there.
  virtual std::optional<float> IntersectRay(const Ray& ray, float max_distance, Vec3* normal) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Inspect(Inspector& out) const override;

 private:
  friend class PhysicsSystem;
  PhysicsProxy proxy_;
};

class BoxCollider final : public Collider {
 public:
  Vec3 center;             // local offset of the box
  Vec3 size{1, 1, 1};      // local size, before scale

  Bounds bounds() const override;
  std::optional<float> IntersectRay(const Ray& ray, float max_distance, Vec3* normal) const override;
};

// What OnCollisionEnter receives: the other party of a new contact between two solid colliders.
struct Collision {
  Collider* collider = nullptr;       // the other collider
  SceneObject* gameObject = nullptr;  // its object
  Transform* transform = nullptr;
  Vec3 point;                         // centre of the overlap of the two boxes
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  SceneObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
};

}  // namespace ds
