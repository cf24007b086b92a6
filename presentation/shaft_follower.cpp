/*
 * Stretches the band from surfaceY down to the drill in LateUpdate, until frozen.
 */
#include "presentation/shaft_follower.h"

#include <algorithm>

#include "platform/render/shape_renderers.h"
#include "platform/scene_object.h"

void ShaftFollower::LateUpdate() {
  if (frozen_ || !drill) return;
  auto* band = gameObject().GetComponent<ds::RectangleRenderer>();
  if (!band) return;
  // Surface 2 and drill at -3 give depth 5; a drill above the surface gives 0.
  const float depth = std::max(0.0f, surfaceY - drill->transform().position().y);
  // With the pivot at the top centre, a larger size.y extends the band downwards only.
  band->pivot = {0.5f, 1.0f};
  band->size.y = depth;
  ds::Vec3 p = transform().position();
  p.y = surfaceY;
  transform().SetPosition(p);
}
