#include "presentation/vibrations_manager.h"

#include "core/game_controller.h"
#include "economy/prefs_key_holder.h"
#include "platform/inspector.h"
#include "platform/routine.h"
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
  out.Field("pulsing", static_cast<bool>(mPowerOffRoutine));
}

void VibrationsManager::PlayPowerOff() {
  // Deliberately not started when vibration is off now: the switch is only flipped from
  // the settings panel, and the next drilling scene picks the new value up.
  if (!vibrationsOn_) return;
  if (mPowerOffRoutine) StopRoutine(mPowerOffRoutine);
  mPowerOffRoutine = StartRoutine(PowerOffRoutine());
}

void VibrationsManager::StopPowerOff() {
  if (!mPowerOffRoutine) return;
  StopRoutine(mPowerOffRoutine);
  mPowerOffRoutine = {};
}

void VibrationsManager::PlayActionMaded() { PlayIfOn(ds::HapticPattern::MediumImpact); }
void VibrationsManager::PlaySuccess() { PlayIfOn(ds::HapticPattern::Success); }
void VibrationsManager::PlayFailure() { PlayIfOn(ds::HapticPattern::Failure); }
void VibrationsManager::PlayWarning() { PlayIfOn(ds::HapticPattern::Warning); }

void VibrationsManager::OpenCloseHaptic() {
  const bool wasOn = StoredSwitchIsOn();
  vibrationsOn_ = wasOn;
  game_events::Log(wasOn ? TamberEventsKeyHolder::haptick_disabled : TamberEventsKeyHolder::haptick_enabled);
  vibrationsOn_ = !vibrationsOn_;
  Store().SetInt(PrefsKeyHolder::Vibrations, vibrationsOn_ ? 1 : 0);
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
