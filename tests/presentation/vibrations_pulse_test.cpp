// The drilling pulse trains, felt through the recording haptics backend while the
// runtime steps frames.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_controller.h"
#include "economy/prefs_key_holder.h"
#include "presentation/vibrations_manager.h"
#include "tests/economy/economy_fixture.h"

namespace {

using ds::HapticPattern;

// The pulse train moves on only while rt.Frame runs, and the recorder keeps each pulse with its
// real time. Tests therefore set the flags first, let RunSeconds pass, and then read the history
// or the total count.
class DrillPulses : public economy_test::EconomyWorld {
 protected:
  void SetUp() override {
    // Only its run flags and slider are read here; the controller itself stays still.
    session = Create("GameController")->AddComponent<GameController>();
    session->SetEnabled(false);
    // Pulsing needs both a session that is not finished and a slider above zero. Both hold from
    // the start, so a test silences the train by changing one of them.
    session->isFinished = false;
    session->sliderValue = 1;
    vibrations = Create("VibrationsManager")->AddComponent<VibrationsManager>();
  }

  // Frames of 10 ms real time.
  void RunSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number does not lose one. For 0.05 s, 5.5 is cut to 5 frames.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) rt.Frame(0.01);
  }

  std::vector<double> Times(HapticPattern pattern) const {
    std::vector<double> out;
    for (const auto& p : haptics.History())
      if (p.pattern == pattern) out.push_back(p.realtime);
    return out;
  }

  // A wait can end only on a frame, so each gap may be off by one 10 ms frame plus a little
  // rounding: 0.04 to 0.06 passes for a spacing of 0.05. A failed ASSERT here leaves this helper
  // only, and the calling test carries on.
  static void ExpectSpacing(const std::vector<double>& times, double spacing) {
    ASSERT_GE(times.size(), 3u);
    for (size_t i = 1; i < times.size(); ++i)
      EXPECT_NEAR(times[i] - times[i - 1], spacing, 0.0101) << "pulse " << i;
  }

  GameController* session = nullptr;
  VibrationsManager* vibrations = nullptr;
};

TEST_F(DrillPulses, SoftGroundGivesALightPulseEveryTenthOfASecond) {
  vibrations->PlayPowerOff();
  RunSeconds(1.0);
  const auto light = Times(HapticPattern::LightImpact);
  EXPECT_GE(light.size(), 9u);
  EXPECT_LE(light.size(), 11u);
  ExpectSpacing(light, 0.1);
  // The total equals the light count, so no other pattern was mixed into the train.
  EXPECT_EQ(haptics.TotalCount(), light.size());
}

TEST_F(DrillPulses, ARockGivesAFailurePulseEveryTwentiethOfASecond) {
  vibrations->PlayPowerOff();
  RunSeconds(0.3);
  // Drops the light pulses of the first 0.3 s, so the counts below start with the rock.
  haptics.Clear();
  vibrations->Rock = true;
  RunSeconds(1.0);
  const auto grind = Times(HapticPattern::Failure);
  EXPECT_GE(grind.size(), 16u);  // a wait ends on the first 10 ms frame past it
  EXPECT_LE(grind.size(), 21u);
  ExpectSpacing(grind, 0.05);
  EXPECT_LE(haptics.Count(HapticPattern::LightImpact), 1u);  // the wait that was running
}

TEST_F(DrillPulses, TheRateFollowsRealTimeWhateverTheGameTimeScale) {
  // A wait counted in game time would stretch from 0.1 s to 0.4 s of real time here, far outside
  // the tolerance.
  rt.time().timeScale = 0.25f;
  vibrations->PlayPowerOff();
  RunSeconds(1.0);
  ExpectSpacing(Times(HapticPattern::LightImpact), 0.1);
}

TEST_F(DrillPulses, ReleasingStopsAfterTheCurrentWaitAndPressingResumesWithinAFrame) {
  vibrations->PlayPowerOff();
  RunSeconds(0.5);
  session->sliderValue = 0;
  RunSeconds(0.1);  // the pulse already waiting may still come
  const uint64_t afterRelease = haptics.TotalCount();
  RunSeconds(1.0);
  EXPECT_EQ(haptics.TotalCount(), afterRelease);

  session->sliderValue = 0.4f;
  // One frame of about 17 ms is much shorter than the 0.1 s wait, so the extra pulse shows that an
  // idle train looks at the slider every frame.
  rt.Frame(1.0 / 60.0);
  EXPECT_EQ(haptics.TotalCount(), afterRelease + 1);
}

TEST_F(DrillPulses, AFinishedSessionOrTheSwitchTurnedOffSilencesTheTrain) {
  vibrations->PlayPowerOff();
  RunSeconds(0.3);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 0) session->isFinished = true;
    if (round == 1) vibrations->VibrationsOn(false);
    // Lets the wait already running finish before the count is taken, as its pulse may still come.
    RunSeconds(0.2);
    const uint64_t silenced = haptics.TotalCount();
    RunSeconds(1.0);
    EXPECT_EQ(haptics.TotalCount(), silenced);
    // Both switches are put back whichever one the round used. PlayPowerOff is not called again,
    // so the pulses have to come back from the flags alone.
    session->isFinished = false;
    vibrations->VibrationsOn(true);
    RunSeconds(0.5);
    EXPECT_GT(haptics.TotalCount(), silenced);
  }
}

TEST_F(DrillPulses, StartingAgainReplacesTheTrainAndStoppingEndsIt) {
  vibrations->PlayPowerOff();
  RunSeconds(0.05);
  vibrations->PlayPowerOff();  // pulses at once, then keeps one rhythm
  // The restart falls halfway through a wait, so a surviving first train would show up as gaps of
  // about 0.05 s. Clearing removes the earlier pulses, whose short gap to the restart would fail
  // the check too.
  haptics.Clear();
  RunSeconds(1.0);
  ExpectSpacing(Times(HapticPattern::LightImpact), 0.1);  // one train, not two interleaved

  vibrations->StopPowerOff();
  EXPECT_FALSE(vibrations->mPowerOffRoutine);
  const uint64_t stopped = haptics.TotalCount();
  RunSeconds(1.0);
  EXPECT_EQ(haptics.TotalCount(), stopped);
}

TEST_F(DrillPulses, TurningTheSwitchOnMidSceneStartsTheTrainTheSessionAskedFor) {
  // The value has to be stored before the manager is created, because a new manager takes its
  // switch from the store.
  store.SetInt(PrefsKeyHolder::Vibrations, 0);
  VibrationsManager* off = Create("VibrationsManager")->AddComponent<VibrationsManager>();
  off->PlayPowerOff();
  // No routine runs while the switch is off, yet the request is remembered: the toggle below
  // starts the train without a second PlayPowerOff.
  EXPECT_FALSE(off->mPowerOffRoutine);
  RunSeconds(0.5);
  EXPECT_EQ(haptics.TotalCount(), 0u);

  off->OpenCloseHaptic();  // the settings panel, while drilling
  RunSeconds(1.0);
  EXPECT_GE(haptics.Count(HapticPattern::LightImpact), 9u);

  // Once the session stopped the train, the switch alone does not bring it back.
  off->StopPowerOff();
  // The switch is on at this point, so two toggles turn it off and on again.
  off->OpenCloseHaptic();
  off->OpenCloseHaptic();
  const uint64_t stopped = haptics.TotalCount();
  RunSeconds(1.0);
  EXPECT_EQ(haptics.TotalCount(), stopped);
}

TEST_F(DrillPulses, NothingPulsesWithoutASessionController) {
  rt.Destroy(&session->gameObject());
  // A frame passes between Destroy and PlayPowerOff, so the train starts with the controller
  // already gone.
  rt.Frame(0.01);
  vibrations->PlayPowerOff();
  RunSeconds(1.0);
  EXPECT_EQ(haptics.TotalCount(), 0u);
}

TEST_F(DrillPulses, TheTrainEndsWithItsManager) {
  vibrations->PlayPowerOff();
  RunSeconds(0.3);
  rt.Destroy(&vibrations->gameObject());
  rt.Frame(0.01);
  // Counted after the frame that follows Destroy, so a pulse during that frame would not fail the
  // test.
  const uint64_t gone = haptics.TotalCount();
  EXPECT_FALSE(VibrationsManager::Instance);
  RunSeconds(1.0);
  EXPECT_EQ(haptics.TotalCount(), gone);
}

}  // namespace
