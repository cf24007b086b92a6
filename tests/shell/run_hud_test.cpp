// The drilling HUD's gauges, hints and end-of-run banner, in the real drilling scene.
#include "shell/run_hud.h"

#include <gtest/gtest.h>

#include "core/fuel_manager.h"
#include "economy/prefs_key_holder.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/text_renderer.h"
#include "platform/scene_object.h"
#include "shell/run_hud_rules.h"
#include "shell/ui_controller.h"
#include "tests/core/drilling_world.h"

namespace {

using drilling_test::DrillingWorld;

// Checks the order of the tests for the reason: oil first, then a tank at or below zero, and
// overheating as what remains. With 140 fuel left and no oil, the result is therefore Overheat.
TEST(RunHudRules, TheBannerNamesWhatEndedTheRunAndWhatATapDoes) {
  struct Case {
    bool oil;
    float fuel;
    EndReason reason;
    const char* title;
    const char* prompt;
  };
  const Case cases[] = {
      {true, 0, EndReason::LevelClear, "LEVEL 3 CLEAR!", "TAP FOR NEXT LEVEL"},  // the oil wins over the tank
      {false, 0, EndReason::OutOfFuel, "OUT OF FUEL", "TAP TO DRILL AGAIN"},
      {false, -2.5f, EndReason::OutOfFuel, "OUT OF FUEL", "TAP TO DRILL AGAIN"},
      {false, 140, EndReason::Overheat, "DRILL OVERHEATED", "TAP TO DRILL AGAIN"},
  };
  for (const Case& c : cases) {
    const EndReason reason = run_hud::InferEndReason(c.oil, c.fuel);
    EXPECT_EQ(reason, c.reason) << c.title;
    const run_hud::EndBannerText text = run_hud::EndBanner(reason, 3);
    EXPECT_EQ(text.title, c.title);
    EXPECT_EQ(text.prompt, c.prompt);
  }
}

// Starts from each blocking condition in turn. The last two arguments are compared inclusively:
// 0.5 against 1 hides the line, 1 against 1 shows it.
TEST(RunHudRules, TheTapLineWaitsForTheClaimAndAStillRig) {
  EXPECT_FALSE(run_hud::TapPromptShown(false, false, 5, 1));  // the claim is not open yet
  EXPECT_FALSE(run_hud::TapPromptShown(true, true, 5, 1));    // still rising
  EXPECT_FALSE(run_hud::TapPromptShown(true, false, 0.5f, 1));  // side-stepping
  EXPECT_TRUE(run_hud::TapPromptShown(true, false, 1, 1));
}

// A maximum of zero or less gives an empty gauge instead of a division; other results are clamped
// to 0..1, so 50 of 10 is full.
TEST(RunHudRules, GaugesStayInRangeForBrokenMaximums) {
  EXPECT_FLOAT_EQ(run_hud::GaugeFraction(5, 0), 0);
  EXPECT_FLOAT_EQ(run_hud::GaugeFraction(5, -1), 0);
  EXPECT_FLOAT_EQ(run_hud::GaugeFraction(-5, 10), 0);
  EXPECT_FLOAT_EQ(run_hud::GaugeFraction(50, 10), 1);
  EXPECT_FLOAT_EQ(run_hud::GaugeFraction(5, 10), 0.5f);
}

class RunHudScene : public DrillingWorld {
 protected:
  RunHud& Hud() { return *rt.FindObjectOfType<RunHud>(); }
  // An empty reference counts as inactive, and so does an object whose parent is switched off.
  static bool Active(const ds::Ref<ds::SceneObject>& o) { return o && o->activeInHierarchy(); }
  // Looks at the own flag of the prompt's parent object, so the answer does not depend on the
  // banner above it.
  bool PromptShown() { return Hud().endPrompt->gameObject().parent()->activeSelf(); }
  // The step limit turns a layer that never arrives into a failure instead of a hang. A failed
  // ASSERT here leaves just this helper, not the calling test.
  void Approach(GameController& gc) {
    for (int i = 0; i < 200 && !gc.currentLayerItemManager; ++i) rt.StepFixed(1);
    ASSERT_TRUE(gc.currentLayerItemManager);
  }
};

// Follows one run from the lever hint through the empty tank and the rise to the claim. The extra
// fixed step after a state change lets the HUD catch up before it is read.
TEST_F(RunHudScene, AnEmptyTankShowsWhyTheRunEndedThenWhatToTap) {
  store.SetInt(PrefsKeyHolder::FuelValue, 3);  // a tiny tank: 30 units at the default multiplier
  GameController& gc = Open();
  Approach(gc);
  rt.StepFixed(1);
  EXPECT_TRUE(Active(Hud().leverHint)) << "before the first pull the lever's use is shown";
  EXPECT_FALSE(Active(Hud().endBanner));

  const float full = Hud().fuelFill->size.y;
  DrillStep(gc);
  DrillStep(gc);
  EXPECT_LT(Hud().fuelFill->size.y, full) << "the tank gauge follows the fuel";
  EXPECT_FALSE(Active(Hud().leverHint)) << "the hint goes once the lever is pulled";
  for (int i = 0; i < 100 && !gc.isFinished; ++i) DrillStep(gc);
  ASSERT_TRUE(gc.isFinished);
  rt.StepFixed(1);

  EXPECT_TRUE(Active(Hud().endBanner));
  EXPECT_EQ(Hud().endTitle->text, "OUT OF FUEL");
  EXPECT_FALSE(PromptShown()) << "no tap line while the drill rises";
  EXPECT_FALSE(Active(Hud().heatGauge));
  EXPECT_FALSE(Active(gc.ControlPanel));

  for (int i = 0; i < 1000 && !PromptShown(); ++i) rt.StepFixed(1);
  ASSERT_TRUE(PromptShown());
  EXPECT_TRUE(gc.awaitingClaim());
  EXPECT_FALSE(gc.isGoUp);
  EXPECT_EQ(Hud().endPrompt->text, "TAP TO DRILL AGAIN");

  // Stands in for the player's tap once the claim is open.
  UIController::Instance->TemporaryClaim();
  rt.StepFixed(1);
  EXPECT_FALSE(Active(Hud().endBanner)) << "the next run starts without the banner";
}

TEST_F(RunHudScene, TheHeatGaugeRisesWithTheHeatStep) {
  // Keeps the tank from ending the run before the heat step reaches 8.
  store.SetInt(PrefsKeyHolder::FuelValue, 100000);
  GameController& gc = Open();
  Approach(gc);
  for (int i = 0; i < 3000 && gc.oldHeatValue < 8 && !gc.isFinished; ++i) DrillStep(gc);
  ASSERT_GE(gc.oldHeatValue, 8);
  EXPECT_TRUE(Active(Hud().heatGauge));
  // At step 8 the fill is 8/22, about 0.36, of heatHeight.
  EXPECT_NEAR(Hud().heatFill->size.y, Hud().heatHeight * static_cast<float>(gc.oldHeatValue) / 22.0f, 1e-4f);
}

}  // namespace
