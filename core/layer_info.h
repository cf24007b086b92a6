// What a layer holds besides its record: how many obstacles it gets and their chances.
#pragma once

#include <vector>

#include "core/probability_info.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/physics/collider_2d.h"

class LayerInfo : public ds::Component {
 public:
  int32_t ObstacleCount = 0;
  std::vector<ProbabilityInfo> ProbabilityInfos;
  // The layer's own 2D collider, looked up on the same object when the layer is created.
  ds::Ref<ds::Collider2D> Collider2D;

  void Awake() override;
  void Inspect(ds::Inspector& out) const override;
};
