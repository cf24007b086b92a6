// Makes the phone vibrate while the drill turns (light pulses in soft ground, faster
// harsh ones while grinding a rock or a gold piece), plays one-shot patterns for scene
// events, and owns the persisted vibration switch "Vibrations" (1 = on).
#pragma once

#include "platform/component.h"
#include "platform/haptics.h"
#include "platform/object_ref.h"
#include "presentation/drill_pulse.h"

class VibrationsManager : public ds::Component {
 public:
  // The scene's manager (the most recently created one).
  static inline ds::Ref<VibrationsManager> Instance;

  // Written by the drilling session on every physics step of drilling.
  bool Rock = false;
  // The drilling pulse routine, when one runs.
  ds::RoutineHandle mPowerOffRoutine;

  bool VibrationsOn() const { return vibrationsOn_; }
  void VibrationsOn(bool on);

  // lifecycle
  void Awake() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  // drilling pulses
  void PlayPowerOff();
  void StopPowerOff();

  // one-shot patterns for scene events and buttons (nothing when vibration is off)
  void PlayActionMaded();
  void PlaySuccess();
  void PlayFailure();
  void PlayWarning();

  // The settings switch: inverts "Vibrations" and reports the change.
  void OpenCloseHaptic();

 private:
  ds::Routine PowerOffRoutine();
  DrillPulseInput ReadDrillState() const;
  void PlayIfOn(ds::HapticPattern pattern);

  bool vibrationsOn_ = true;
  bool drillPulsesWanted_ = false;  // the session asked for the drilling train and did not stop it
};
