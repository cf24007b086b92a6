// Physics queries: ray casts and point tests against the enabled colliders of the
// current runtime. Hits are valid for the current frame; keep a Ref to hold on to one.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/ray.h"

namespace ds {

class Physics {
 public:
  // Nearest collider along the ray (triggers included).
  static std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance = kInfinity,
                                           uint32_t layer_mask = kAllLayers);
  // Every collider along the ray, nearest first. `out` is cleared first.
  static void RaycastAll(const Ray& ray, float max_distance, std::vector<RaycastHit>& out,
                         uint32_t layer_mask = kAllLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = kInfinity,
                                            uint32_t layer_mask = kAllLayers);
  // A ray from the main camera through a screen point (none without a main camera).
  static std::optional<RaycastHit> RaycastFromScreen(Vec2 screen_point, float max_distance = kInfinity,
                                                     uint32_t layer_mask = kAllLayers);
};

class Physics2D {
 public:
  // The collider containing the point that lies nearest a camera looking along +z (the
  // smallest z), or null.
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layer_mask = kAllLayers);
  // Every collider containing the point, smallest z first. `out` is cleared first.
  static void OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, uint32_t layer_mask = kAllLayers);
  // A ray within the x/y plane: the first outline it crosses (or the one it starts in).
  static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                             uint32_t layer_mask = kAllLayers);
  // A 3D ray (for example from a camera) against 2D shapes, each at its transform's z.
  static std::optional<RaycastHit2D> GetRayIntersection(const Ray& ray, float max_distance = kInfinity,
                                                        uint32_t layer_mask = kAllLayers);
  // As above, every hit, nearest along the ray first. `out` is cleared first.
  static void GetRayIntersectionAll(const Ray& ray, float max_distance, std::vector<RaycastHit2D>& out,
                                    uint32_t layer_mask = kAllLayers);
};

}  // namespace ds
