// 2D colliders: shapes in the x/y plane of their transform, a world apart from 3D colliders.
//
// The shape is transformed into world space with the object's position, rotation and lossy
// scale; z is ignored for overlap tests. Overlaps are tested on the exact (transformed)
// outlines, so a rotated box or a sloped polygon only touches what it really covers.
#pragma once

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physics_proxy.h"

namespace ds {

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;  // local offset of the shape

  // World-space box around the shape; z is the transform's z, with no depth.
  Bounds bounds() const;
  // Appends the world-space outline (counter-clockwise or clockwise, closed implicitly).
  void WorldOutline(std::vector<Vec2>& out) const;
  bool OverlapPoint(Vec2 world_point) const;

  void OnEnable() override;
  void OnDisable() override;
  void Inspect(Inspector& out) const override;

  // The local outline before offset and transform.
  virtual size_t LocalPointCount() const = 0;
  virtual Vec2 LocalPoint(size_t i) const = 0;

 private:
  friend class PhysicsSystem;
  PhysicsProxy proxy_;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};
  size_t LocalPointCount() const override { return 4; }
  Vec2 LocalPoint(size_t i) const override;
};

// A closed outline from points (in order). Concave outlines are fine.
class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> pts) : points(std::move(pts)) {}
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  void SetPath(std::vector<Vec2> pts) { points = std::move(pts); }
  size_t LocalPointCount() const override { return points.size(); }
  Vec2 LocalPoint(size_t i) const override { return points[i]; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  float distance = 0;  // along the ray
  SceneObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
};

}  // namespace ds
