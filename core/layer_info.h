// What a layer holds besides its record: how many obstacles it gets and their chances.
#pragma once

#include <vector>

#include "core/drill_contacts.h"
#include "core/probability_info.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class LayerInfo : public ds::Component {
 public:
  int32_t ObstacleCount = 0;
  std::vector<ProbabilityInfo> ProbabilityInfos;
  // The layer's own 2D box, looked up on the same object when the layer is created.
  ds::Ref<DrillContactBox> Collider2D;

  void Awake() override;
  void Inspect(ds::Inspector& out) const override;
};
