// Picks the ground theme of the level being played and sets the layer hardnesses.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/environment.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class EnvironmentManager : public ds::Component {
 public:
  static inline ds::Ref<EnvironmentManager> Instance;

  std::vector<ds::Ref<Environment>> Environments;
  ds::Ref<Environment> CurrentEnvironment;

  void Awake() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  // level is zero-based (CurrentLevel − 1).
  void SetEnvironment(int level);
  // The drilled depth of all levels before `level` (one-based); 0 for level 1.
  float GetTotalStartDistance(int level) const;
  void SetLevelLayerHardnesses(std::span<const int32_t> layerHardnessList, float InfiniteHardnessMultiplier);

 private:
  // Depth of each theme, refreshed when the environments are set up (read every step).
  std::vector<float> depths_;
};
