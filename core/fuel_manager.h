// The drill's tank: full at every run, drained by every drilling step, and an empty tank
// ends the run.
// TODO(fuel): the gauge, the low-tank rewarded refuel offer and the panel open/close
// come with the fuel work; this holds the tank rules the session controller calls.
#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

class FuelManager : public ds::Component {
 public:
  static inline ds::Ref<FuelManager> Instance;

  float maxFuel = 1000;
  float CurrentFuel = 1000;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  void SetMaxFuel();
  void ResetFuel();
  // v = input level × "fuel_multiplier", per fixed step; scaled by the level's hardness.
  void FuelUsed(float v);
  void CloseFuelRewarded() {}
  void CloseFuelPanel() {}
};
