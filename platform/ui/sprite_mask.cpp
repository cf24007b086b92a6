/*
 * Decides which sorting orders and world points a mask covers, and lists the masks in force.
 * OnEnable and OnDisable keep a shared registry that All hands out, while the geometry methods
 * work from offset, size and the current transform on each call, so nothing needs refreshing after
 * a move.
 */
#include "platform/ui/sprite_mask.h"

#include <algorithm>

#include "platform/scene_object.h"

namespace ds {

namespace {
// The list is built on first use, so it exists however early a mask is enabled. It holds plain
// pointers and owns nothing; OnDisable has to take a mask out before it goes away.
std::vector<SpriteMask*>& Registry() {
  static std::vector<SpriteMask*> masks;
  return masks;
}
}  // namespace

void SpriteMask::OnEnable() {
  auto& list = Registry();
  // A second OnEnable without an OnDisable between them must not list the mask twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void SpriteMask::OnDisable() { std::erase(Registry(), this); }

// This is the live list, not a copy: enabling or disabling a mask while looping over it can
// invalidate the loop's iterators.
const std::vector<SpriteMask*>& SpriteMask::All() { return Registry(); }

bool SpriteMask::Masks(int sorting_order) const {
  // With back 0 and front 2, orders 1 and 2 are masked and 0 is not; equal limits mask nothing.
  return !isCustomRangeActive || (sorting_order > backSortingOrder && sorting_order <= frontSortingOrder);
}

void SpriteMask::GetWorldCorners(Vec3 out[4]) const {
  const Transform& t = transform();
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  out[0] = t.TransformPoint({offset.x - hx, offset.y - hy, 0});
  out[1] = t.TransformPoint({offset.x - hx, offset.y + hy, 0});
  out[2] = t.TransformPoint({offset.x + hx, offset.y + hy, 0});
  out[3] = t.TransformPoint({offset.x + hx, offset.y - hy, 0});
}

Bounds SpriteMask::WorldBounds() const {
  Vec3 c[4];
  GetWorldCorners(c);
  Vec3 lo = c[0], hi = c[0];
  // A rotated mask can have any corner outermost, so all four are compared.
  for (const Vec3& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // Bounds takes the centre and the half size: x from 1 to 5 gives centre 3 and half size 2.
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool SpriteMask::ContainsWorldPoint(Vec2 p) const {
  // The 2D point borrows the mask's own z, then moves to local space, where the test is a plain
  // box check even for a rotated mask. Points on the edge count as inside.
  Vec3 local = transform().InverseTransformPoint({p.x, p.y, transform().position().z});
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  return local.x >= offset.x - hx && local.x <= offset.x + hx && local.y >= offset.y - hy && local.y <= offset.y + hy;
}

}  // namespace ds
