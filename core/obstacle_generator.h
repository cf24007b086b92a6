// Places rock and gold obstacles in the layers of a column, by weighted chance, and
// clears the obstacles the drill no longer needs.
#pragma once

#include <vector>

#include "core/layer_info.h"
#include "core/obstacle_info.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class ObstacleGenerator : public ds::Component {
 public:
  static inline ds::Ref<ObstacleGenerator> Instance;

  // content
  std::vector<ObstacleInfo> ObstacleInfos;
  ds::Ref<ds::SceneObject> ResetButton;
  // state
  std::vector<ds::Ref<LayerItemManager>> CurrentObstacles;

  void Awake() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  // Fills the column at world x with each layer's obstacles (in list order).
  void GenerateObstacles(const std::vector<ds::Ref<LayerInfo>>& layers, float x);
  // A template by weighted chance for this layer, with its kind's hardness written into
  // it; none when the list is empty or the chosen kind has no templates.
  LayerItemManager* GetObstacleWithProbability(const LayerInfo& layer);
  // Clears the obstacles of the drill's column above the camera (no payout).
  void CheckDeleteObstacle(float x, float currentY);
  // Clears the obstacles left behind on the greater-x side.
  void DeleteObstacles(float x, float maxDistance);
};
