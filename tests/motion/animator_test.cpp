/*
 * Drives an animator through small state machines by running runtime frames of a fixed length,
 * then checks its current state, state time, end reports, events and pose. Parameters set between
 * runs take effect on the next frame. The frame length divides the state lengths evenly, so the
 * checks can land right on a transition or an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {
namespace {

// One eighth is exact in binary, so sums of frames hit moments such as 0.5 and 1.0 with no
// rounding error.
constexpr double kFrame = 0.125;

// The impact driver: idle until "Screwing" is 1, turns for 1 s, then stops (2) or loops.
Animator* MakeDriver(Runtime& rt) {
  Animator* a = rt.ActiveScene()->CreateObject("driver")->AddComponent<Animator>();
  // Each state lists name, length in seconds, looping, transitions, keyframes and events, and the
  // animator starts in the first one. A transition with an empty parameter and a final true is
  // taken only when its state has finished.
  a->states = {
      {"Idle", 1, true, {{"Turn", "Screwing", AnimatorCondition::Equals, 1}}, {}, {}},
      {"Turn", 1, false,
       {{"Idle", "Screwing", AnimatorCondition::Equals, 2}, {"Done", "", AnimatorCondition::Equals, 0, true}},
       {}, {}},
      {"Done", 0.5f, false, {}, {}, {}},
  };
  return a;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient just under a whole number does
    // not lose a frame: 2.5 s gives 20 frames.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) rt.Frame(kFrame);
  }
  Runtime rt;
};

TEST_F(AnimatorTest, ParametersChooseTransitionsAndFinishedStatesAreReported) {
  Animator* a = MakeDriver(rt);
  std::vector<std::string> ended;
  a->AddStateEndHandler([&](std::string_view s) { ended.emplace_back(s); });
  EXPECT_EQ(a->GetInteger("Screwing"), 0);  // unknown parameters read as 0
  Run(2.5);
  EXPECT_EQ(a->currentState(), "Idle");  // looping: never reported as finished
  EXPECT_TRUE(ended.empty());

  a->SetInteger("Screwing", 1);
  EXPECT_EQ(a->GetInteger("Screwing"), 1);
  Run(0.125);
  EXPECT_EQ(a->currentState(), "Turn");
  EXPECT_EQ(ended, std::vector<std::string>{"Idle"});  // left
  Run(1.0);
  EXPECT_EQ(a->currentState(), "Done");  // the end-only transition after the whole second
  // Done has no transition out and lasts 0.5 s, so running 1 s takes it past its end; it reports
  // once and stays current.
  Run(1.0);
  EXPECT_EQ(ended, (std::vector<std::string>{"Idle", "Turn", "Done"}));
  EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);  // a finished state holds its last moment
}

TEST_F(AnimatorTest, FilteredHandlersDisablingAndRestarting) {
  Animator* a = MakeDriver(rt);
  int turn_ends = 0;
  int token = a->AddStateEndHandler([&](std::string_view) { ++turn_ends; }, "Turn");
  a->SetInteger("Screwing", 1);
  // The first frame switches to Turn and the other three bring it to 0.375 s, well short of its 1
  // s end.
  Run(0.5);
  ASSERT_EQ(a->currentState(), "Turn");

  a->SetEnabled(false);  // frozen
  float frozen = a->stateTime();
  Run(1);
  EXPECT_FLOAT_EQ(a->stateTime(), frozen);
  EXPECT_EQ(turn_ends, 0);

  a->SetEnabled(true);  // replays from the entry state; parameters kept
  // Screwing is still 1, so a single frame leads from Idle back to Turn, now at time 0 instead of
  // the frozen moment.
  Run(0.125);
  EXPECT_EQ(a->currentState(), "Turn");
  EXPECT_FLOAT_EQ(a->stateTime(), 0);
  a->SetInteger("Screwing", 2);
  Run(0.125);
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_EQ(turn_ends, 1);

  a->RemoveStateEndHandler(token);
  a->Play("Turn");
  // With 0 neither condition on Screwing holds, so Turn runs its full second and ends in Done. The
  // count staying at 1 proves the handler is gone.
  a->SetInteger("Screwing", 0);
  Run(2);
  EXPECT_EQ(turn_ends, 1);
  a->Play("Nowhere");  // logged, ignored
  EXPECT_EQ(a->currentState(), "Done");
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirMoment) {
  Animator* a = rt.ActiveScene()->CreateObject("driver")->AddComponent<Animator>();
  // Turn has events at its very start, middle and very end, so both edges are tested. Spin loops
  // with a single event halfway through its 0.5 s pass.
  a->states = {{"Turn", 1, false, {{"Spin", "", AnimatorCondition::Equals, 0, true}}, {}, {{0, "Begin"}, {0.5f, "Screw"}, {1, "ScrewFinished"}}},
               {"Spin", 0.5f, true, {}, {}, {{0.25f, "Tick"}}}};
  std::vector<std::string> events;
  a->AddEventHandler([&](std::string_view e) { events.emplace_back(e); });
  Run(0.375);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin"}));
  Run(0.125);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Screw"}));
  // Reaches exactly 1.0 s: the event at the end of Turn must still fire although the state is left
  // in the same frame.
  Run(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Screw", "ScrewFinished"}));
  ASSERT_EQ(a->currentState(), "Spin");
  events.clear();
  Run(1.0);  // two passes of the looping state
  EXPECT_EQ(events, (std::vector<std::string>{"Tick", "Tick"}));
  rt.Frame(2.0 / 3.0 * 0.5);  // a long frame across the loop seam still ticks once per pass
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, KeyframesPoseTheObject) {
  Animator* a = rt.ActiveScene()->CreateObject("cam")->AddComponent<Animator>();
  AnimatorKeyframe k0, k1;
  // The keys take y from 10 to 0 over one second, so the pose at 0.5 s is 5. Past the end the
  // state does not loop and the last key holds.
  k0.time = 0, k0.hasPosition = true, k0.localPosition = {0, 10, 0};
  k1.time = 1, k1.hasPosition = true, k1.localPosition = {0, 0, 0};
  a->states = {{"Fly", 1, false, {}, {k0, k1}, {}}};
  Run(0.5);
  EXPECT_NEAR(a->transform().localPosition().y, 5, 1e-4f);
  Run(1);
  EXPECT_NEAR(a->transform().localPosition().y, 0, 1e-4f);
}

}  // namespace
}  // namespace ds
