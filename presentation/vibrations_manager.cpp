#include "presentation/vibrations_manager.h"

#include "core/game_controller.h"
#include "economy/prefs_key_holder.h"
#include "platform/inspector.h"
#include "platform/routine.h"
#include "platform/runtime.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "services/game_events.h"
#include "services/tamber_events_key_holder.h"

namespace {

ds::KeyValueStore& Store() { return ds::Service<ds::KeyValueStore>::Get(); }

// Any stored value other than 1 (a damaged save, an old build) counts as off.
bool StoredSwitchIsOn() { return Store().GetInt(PrefsKeyHolder::Vibrations, 1) == 1; }

}  // namespace

void VibrationsManager::Awake() {
  vibrationsOn_ = StoredSwitchIsOn();
  Instance = this;
}

void VibrationsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void VibrationsManager::Inspect(ds::Inspector& out) const {
  out.Field("VibrationsOn", vibrationsOn_);
  out.Field("Rock", Rock);
  out.Field("pulsing", ds::Runtime::Current().routines().IsRunning(mPowerOffRoutine));
}

void VibrationsManager::PlayPowerOff() {
  drillPulsesWanted_ = true;
  if (!vibrationsOn_) return;
  if (mPowerOffRoutine) StopRoutine(mPowerOffRoutine);
  mPowerOffRoutine = StartRoutine(PowerOffRoutine());
}

void VibrationsManager::StopPowerOff() {
  drillPulsesWanted_ = false;
  if (!mPowerOffRoutine) return;
  StopRoutine(mPowerOffRoutine);
  mPowerOffRoutine = {};
}

void VibrationsManager::VibrationsOn(bool on) {
  vibrationsOn_ = on;
  // Turned on in the settings after the scene began with vibration off: start the train
  // now, or the drill would stay still until the next level loads the scene again.
  if (on && drillPulsesWanted_ && !ds::Runtime::Current().routines().IsRunning(mPowerOffRoutine)) PlayPowerOff();
}

void VibrationsManager::PlayActionMaded() { PlayIfOn(ds::HapticPattern::MediumImpact); }
void VibrationsManager::PlaySuccess() { PlayIfOn(ds::HapticPattern::Success); }
void VibrationsManager::PlayFailure() { PlayIfOn(ds::HapticPattern::Failure); }
void VibrationsManager::PlayWarning() { PlayIfOn(ds::HapticPattern::Warning); }

void VibrationsManager::OpenCloseHaptic() {
  const bool wasOn = StoredSwitchIsOn();
  game_events::Log(wasOn ? TamberEventsKeyHolder::haptick_disabled : TamberEventsKeyHolder::haptick_enabled);
  Store().SetInt(PrefsKeyHolder::Vibrations, wasOn ? 0 : 1);
  VibrationsOn(!wasOn);
}

void VibrationsManager::PlayIfOn(ds::HapticPattern pattern) {
  if (vibrationsOn_) ds::Service<ds::HapticsBackend>::Get().Play(pattern);
}

// Real-time waits: a slowed or sped-up game must not change the pulse rate the hand feels.
ds::Routine VibrationsManager::PowerOffRoutine() {
  for (;;) {
    switch (ChooseDrillPulse(ReadDrillState())) {
      case DrillPulse::None:
        co_await ds::NextFixedStep{};
        co_await ds::WaitUntil{[this] { return ChooseDrillPulse(ReadDrillState()) != DrillPulse::None; }};
        break;
      case DrillPulse::Grind:
        ds::Service<ds::HapticsBackend>::Get().Play(ds::HapticPattern::Failure);
        co_await ds::WaitForSecondsRealtime{kGrindPulseInterval};
        break;
      case DrillPulse::Soft:
        ds::Service<ds::HapticsBackend>::Get().Play(ds::HapticPattern::LightImpact);
        co_await ds::WaitForSecondsRealtime{kSoftPulseInterval};
        break;
    }
  }
}

DrillPulseInput VibrationsManager::ReadDrillState() const {
  DrillPulseInput in;
  // No session controller in the scene means no drilling, so nothing to feel.
  if (const GameController* session = GameController::Instance.Get()) {
    in.sessionFinished = session->isFinished;
    in.sliderValue = session->sliderValue;
  }
  in.vibrationsOn = vibrationsOn_;
  in.rock = Rock;
  return in;
}
