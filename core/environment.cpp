/*
 * Gathers the LayerInfo of each listed layer on waking and shows the level's figures in the
 * inspector.
 */
#include "core/environment.h"

#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/scene_object.h"

void Environment::Awake() {
  LayerInfos.clear();
  for (const auto& layer : Level1Layers) {
    LayerInfo* info = layer ? layer->gameObject().GetComponent<LayerInfo>() : nullptr;
    if (!info) ds::log::Warn("Environment \"{}\": a layer has no LayerInfo; it gets no obstacles", name());
    // A missing LayerInfo still adds a null entry, so the same index means the same layer in both
    // lists.
    LayerInfos.emplace_back(info);
  }
}

void Environment::Inspect(ds::Inspector& out) const {
  out.Field("layers", static_cast<int>(Level1Layers.size()));
  out.Field("segments", static_cast<int>(LevelObjets.size()));
  out.Field("DrillerStartValue", DrillerStartValue);
  out.Field("DrillerEndValue", DrillerEndValue);
  out.Field("MoveDistance", MoveDistance);
}
