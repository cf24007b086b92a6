// The drilling settings asset: the side step between runs, its duration and direction,
// and the descent factor of ordinary layers. Shared by reference like any asset.
#pragma once

#include <memory>

#include "platform/math.h"

struct GameSettings {
  float SideStepValue = 1;
  float AnimationDuration = 1;
  ds::Vec3 Direction{-1, 0, 0};
  float DrillerSpeedMultiplier = 1;

  // tuned (read anew every time)
  float SideStep() const;  // SideStepValue × "side_step_multiplier"
  float DrillerSpeedMultiplierRemote() const;
  float GoUpSpeed() const;
};

using GameSettingsAsset = std::shared_ptr<GameSettings>;
