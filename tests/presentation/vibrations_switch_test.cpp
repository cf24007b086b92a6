// The vibration switch "Vibrations" and the one-shot patterns.
#include <gtest/gtest.h>

#include "economy/prefs_key_holder.h"
#include "presentation/vibrations_manager.h"
#include "tests/economy/economy_fixture.h"

namespace {

using ds::HapticPattern;

// No manager is made in SetUp, because a manager picks up the stored switch when it is created and
// several tests must write the store first.
class VibrationSwitch : public economy_test::EconomyWorld {
 protected:
  VibrationsManager* NewManager() { return Create("VibrationsManager")->AddComponent<VibrationsManager>(); }
  // The default of -1 keeps a key that was never written apart from a stored 0.
  int Stored() const { return store.GetInt(PrefsKeyHolder::Vibrations, -1); }
  // The order of the calls matters, since the first test checks the recorded history by index.
  void PlayAllOneShots(VibrationsManager& v) {
    v.PlayActionMaded();
    v.PlaySuccess();
    v.PlayFailure();
    v.PlayWarning();
  }
};

TEST_F(VibrationSwitch, OnByDefaultAndEachOneShotPlaysItsPatternOnce) {
  VibrationsManager* v = NewManager();
  EXPECT_TRUE(v->VibrationsOn());
  EXPECT_EQ(VibrationsManager::Instance.Get(), v);
  PlayAllOneShots(*v);
  ASSERT_EQ(haptics.TotalCount(), 4u);
  auto played = haptics.History();
  EXPECT_EQ(played[0].pattern, HapticPattern::MediumImpact);
  EXPECT_EQ(played[1].pattern, HapticPattern::Success);
  EXPECT_EQ(played[2].pattern, HapticPattern::Failure);
  EXPECT_EQ(played[3].pattern, HapticPattern::Warning);
}

TEST_F(VibrationSwitch, StoredOffSilencesEverythingAndTheSwitchTurnsItBackOn) {
  for (int stored : {0, 7, -1}) {  // anything but 1 counts as off
    SCOPED_TRACE(stored);
    store.SetInt(PrefsKeyHolder::Vibrations, stored);
    events.events.clear();
    haptics.Clear();
    // Each round makes a new manager, so each stored value is read afresh.
    VibrationsManager* v = NewManager();
    EXPECT_FALSE(v->VibrationsOn());
    PlayAllOneShots(*v);
    v->PlayPowerOff();
    EXPECT_FALSE(v->mPowerOffRoutine);
    // Gives a train that should not exist time to pulse.
    rt.StepFixed(10);
    EXPECT_EQ(haptics.TotalCount(), 0u);

    v->OpenCloseHaptic();
    EXPECT_TRUE(v->VibrationsOn());
    EXPECT_EQ(Stored(), 1);
    // Exactly one event: writing the store directly logs nothing, and only the toggle does.
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].name, "haptick_enabled");
    PlayAllOneShots(*v);
    EXPECT_EQ(haptics.TotalCount(), 4u);
  }
}

TEST_F(VibrationSwitch, TurningOffLogsDisabledAtTheStoredLevelAndStoresZero) {
  // The manager is never told the level, so the 12 in the logged event can only come from this
  // key.
  store.SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 12);
  VibrationsManager* v = NewManager();
  v->OpenCloseHaptic();
  EXPECT_FALSE(v->VibrationsOn());
  EXPECT_EQ(Stored(), 0);
  v->OpenCloseHaptic();
  EXPECT_TRUE(v->VibrationsOn());
  EXPECT_EQ(Stored(), 1);
  ASSERT_EQ(events.events.size(), 2u);
  EXPECT_EQ(events.events[0].name, "haptick_disabled");
  EXPECT_EQ(events.events[0].level, 12);
  EXPECT_FALSE(events.events[0].hasParams);
  EXPECT_EQ(events.events[1].name, "haptick_enabled");
}

TEST_F(VibrationSwitch, TheSwitchFollowsTheStoreNotAStaleProperty) {
  // Another screen turned vibration off in the store; this manager still thinks it is on.
  VibrationsManager* v = NewManager();
  store.SetInt(PrefsKeyHolder::Vibrations, 0);
  // The toggle flips the stored 0 to 1. Flipping the manager's own flag, still true, would store 0
  // and log haptick_disabled instead.
  v->OpenCloseHaptic();
  EXPECT_TRUE(v->VibrationsOn());
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(events.events.at(0).name, "haptick_enabled");
}

}  // namespace
