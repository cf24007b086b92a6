/*
 * Finds the layer's 2D collider on waking and warns when there is none, since ObstacleGenerator
 * skips such layers and takes obstacle positions from the collider's bounds.
 */
#include "core/layer_info.h"

#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/scene_object.h"

void LayerInfo::Awake() {
  Collider2D = gameObject().GetComponent<ds::Collider2D>();
  if (!Collider2D) ds::log::Warn("LayerInfo \"{}\": no 2D collider on the layer; it gets no obstacles", name());
}

void LayerInfo::Inspect(ds::Inspector& out) const {
  out.Field("ObstacleCount", ObstacleCount);
  out.Field("ProbabilityInfos", static_cast<int>(ProbabilityInfos.size()));
}
