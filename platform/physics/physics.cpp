/*
 * Answers ray and point queries by walking the physics system's collider lists and skipping
 * colliders that are inactive or outside the layer mask. 3D rays are tried against a collider's
 * world box before its exact shape; 2D queries use the world outline, and a 3D ray is first
 * brought to the collider's z plane. Single-result queries keep the best candidate so far, while
 * list queries collect and then sort.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/shape_2d.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

namespace {

PhysicsSystem& System() { return Runtime::Current().System<PhysicsSystem>(); }

template <class C>
bool Usable(const C* c, uint32_t mask) {
  // A null entry counts as unusable, so the query loops can dereference whatever passes this test.
  return c && c->IsActiveAndEnabled() && LayerInMask(c->gameObject().layer(), mask);
}

// Cheap rejection on the enclosing box before the exact test.
bool RayMeetsBox(const Ray& ray, const Bounds& b, float max_distance) {
  Vec3 lo = b.Min(), hi = b.Max();
  float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z}, d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  // Starting from 0 and max_distance confines the test to the reachable stretch of the ray, so a
  // box behind the origin is a miss.
  float t0 = 0, t1 = max_distance;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces never crosses them, so it can only meet the box if its
    // origin already lies between them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < l[i] || o[i] > h[i]) return false;
      continue;
    }
    float a = (l[i] - o[i]) / d[i], c = (h[i] - o[i]) / d[i];
    if (a > c) std::swap(a, c);
    t0 = std::max(t0, a);
    t1 = std::min(t1, c);
    // The ray is inside the box only where the intervals of all axes overlap. With 2 to 4 on x and
    // 5 to 7 on y, t0 is 5 and t1 is 4, a miss.
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

// 3D ---------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float max_distance, uint32_t layer_mask) {
  std::optional<RaycastHit> best;
  for (Collider* c : System().colliders3D()) {
    if (!Usable(c, layer_mask)) continue;
    Vec3 normal;
    // Each hit shortens the ray for the colliders after it, so farther boxes drop out before the
    // exact test.
    float limit = best ? best->distance : max_distance;
    if (!RayMeetsBox(ray, c->bounds(), limit)) continue;
    if (auto t = c->IntersectRay(ray, limit, &normal)) {
      if (!best || *t < best->distance) best = RaycastHit{c, ray.GetPoint(*t), normal, *t};
    }
  }
  return best;
}

void Physics::RaycastAll(const Ray& ray, float max_distance, std::vector<RaycastHit>& out, uint32_t layer_mask) {
  out.clear();
  for (Collider* c : System().colliders3D()) {
    if (!Usable(c, layer_mask)) continue;
    Vec3 normal;
    if (!RayMeetsBox(ray, c->bounds(), max_distance)) continue;
    if (auto t = c->IntersectRay(ray, max_distance, &normal)) out.push_back({c, ray.GetPoint(*t), normal, *t});
  }
  // Stable, so hits at equal distance keep the order of the collider list.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float max_distance, uint32_t layer_mask) {
  std::vector<RaycastHit> out;
  RaycastAll(ray, max_distance, out, layer_mask);
  return out;
}

std::optional<RaycastHit> Physics::RaycastFromScreen(Vec2 screen_point, float max_distance, uint32_t layer_mask) {
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  return Raycast(cam->ScreenPointToRay(screen_point), max_distance, layer_mask);
}

// 2D ---------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layer_mask) {
  Collider2D* best = nullptr;
  float best_z = kInfinity;
  for (Collider2D* c : System().colliders2D()) {
    if (!Usable(c, layer_mask) || !c->OverlapPoint(point)) continue;
    float z = c->transform().position().z;
    // The smallest z wins, and at equal z the collider earlier in the list stays.
    if (!best || z < best_z) {
      best = c;
      best_z = z;
    }
  }
  return best;
}

void Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, uint32_t layer_mask) {
  out.clear();
  for (Collider2D* c : System().colliders2D())
    if (Usable(c, layer_mask) && c->OverlapPoint(point)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layer_mask) {
  float len = direction.Length();
  if (len == 0) return std::nullopt;
  // Unit length makes t a world distance comparable with the distance argument: (3, 4) becomes
  // (0.6, 0.8). A zero direction cannot be normalised and has already returned no hit.
  Vec2 dir = direction * (1.0f / len);
  std::optional<RaycastHit2D> best;
  static std::vector<Vec2> outline;  // kept: queries run every frame
  for (Collider2D* c : System().colliders2D()) {
    if (!Usable(c, layer_mask)) continue;
    float t = -1;
    // An origin inside the shape is a hit at distance 0; the outline alone would report the point
    // where the ray leaves.
    if (c->OverlapPoint(origin)) {
      t = 0;
    } else {
      outline.clear();
      c->WorldOutline(outline);
      for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo closes the outline: with 4 points, the last edge runs from point 3 back to
        // point 0.
        float ti = shape2d::RaySegment(origin, dir, outline[i], outline[(i + 1) % outline.size()]);
        // A ray can cross several edges, so the nearest crossing is kept; a negative t means none
        // has been found yet.
        if (ti >= 0 && (t < 0 || ti < t)) t = ti;
      }
    }
    if (t < 0 || t > distance || (best && t >= best->distance)) continue;
    best = RaycastHit2D{c, origin + dir * t, t};
  }
  return best;
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(const Ray& ray, float max_distance, uint32_t layer_mask) {
  std::optional<RaycastHit2D> best;
  for (Collider2D* c : System().colliders2D()) {
    // A ray running parallel to the x/y plane never reaches a collider's z plane, and the division
    // below would blow up.
    if (!Usable(c, layer_mask) || std::fabs(ray.direction.z) < 1e-9f) continue;
    // Where the ray meets the plane: from z -10 with direction z 0.5, a collider at z 5 gives t =
    // 30. A negative t lies behind the origin.
    float t = (c->transform().position().z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > max_distance || (best && t >= best->distance)) continue;
    Vec3 p = ray.GetPoint(t);
    // The outline test comes last, after the cheap distance checks have dropped colliders that
    // could not win.
    if (c->OverlapPoint({p.x, p.y})) best = RaycastHit2D{c, {p.x, p.y}, t};
  }
  return best;
}

void Physics2D::GetRayIntersectionAll(const Ray& ray, float max_distance, std::vector<RaycastHit2D>& out,
                                      uint32_t layer_mask) {
  out.clear();
  for (Collider2D* c : System().colliders2D()) {
    if (!Usable(c, layer_mask) || std::fabs(ray.direction.z) < 1e-9f) continue;
    float t = (c->transform().position().z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > max_distance) continue;
    Vec3 p = ray.GetPoint(t);
    if (c->OverlapPoint({p.x, p.y})) out.push_back({c, {p.x, p.y}, t});
  }
  // Orders by distance along the ray, unlike OverlapPointAll, which orders by z; a ray towards -z
  // meets higher z first.
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

}  // namespace ds
