#include "core/layer_info.h"

#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/scene_object.h"

void LayerInfo::Awake() {
  Collider2D = nullptr;
  std::vector<DrillContactBox*> boxes;
  gameObject().GetComponents(boxes);
  for (DrillContactBox* box : boxes)
    if (box->space == ContactSpace::Physics2D) Collider2D = box;
  if (!Collider2D) ds::log::Warn("LayerInfo \"{}\": no 2D box on the layer; it gets no obstacles", name());
}

void LayerInfo::Inspect(ds::Inspector& out) const {
  out.Field("ObstacleCount", ObstacleCount);
  out.Field("ProbabilityInfos", static_cast<int>(ProbabilityInfos.size()));
}
