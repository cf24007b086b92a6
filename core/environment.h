// One ground theme of the drilling scene: its recycled ground segments, its layers (the
// same layers in each of the four segments, index for index), its heights and where its
// oil base stands.
#pragma once

#include <vector>

#include "core/layer_info.h"
#include "core/layer_item_manager.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

class Environment : public ds::Component {
 public:
  std::vector<ds::Ref<ds::SceneObject>> LevelObjets;
  std::vector<ds::Ref<LayerItemManager>> Level1Layers;
  std::vector<ds::Ref<LayerItemManager>> Level1Layers2;
  std::vector<ds::Ref<LayerItemManager>> Level1Layers3;
  std::vector<ds::Ref<LayerItemManager>> Level1Layers4;
  // Filled when the environment is created: the LayerInfo of each Level1Layers entry.
  std::vector<ds::Ref<LayerInfo>> LayerInfos;
  float DrillerEndValue = -10;   // world y of the oil
  float DrillerStartValue = 0;   // world y of the surface
  float MoveDistance = 10;       // width of one ground segment
  ds::Vec3 EnvironmentOilBasePosition;

  float DistanceBetweenStartAndEnd() const { return DrillerStartValue - DrillerEndValue; }

  void Awake() override;
  void Inspect(ds::Inspector& out) const override;
};
