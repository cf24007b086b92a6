// One obstacle kind: its templates and its hardness.
#pragma once

#include <string>
#include <vector>

#include "core/layer_item_manager.h"
#include "core/obstacle_type.h"
#include "platform/object_ref.h"

struct ObstacleInfo {
  ObstacleType Type = ObstacleType::Stone;
  // Templates (inactive objects kept with the generator); copies are placed in the ground.
  std::vector<ds::Ref<LayerItemManager>> Obstacles;
  // The hardness given to the templates at placement.
  float Hardness = 0;
  // The kind's own tuning key and its default (set with the scene).
  std::string HardnessRemoteParameter;
  float HardnessRemoteDefault = 0;

  // The kind's remote hardness times the current level's hardness multiplier, so rocks
  // get harder with the layers around them.
  float GetRemoteHardness() const;
};
