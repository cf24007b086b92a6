// The drilling session in the real drilling scene: motion, heat, gold, obstacles, the end
// of a run, the oil, and what bad tuning values do.
#include <cmath>

#include <algorithm>

#include "core/drill_rules.h"
#include "core/drill_slider_controller.h"
#include "platform/camera.h"
#include "platform/gesture.h"
#include "core/ground_rules.h"
#include "core/layer_info.h"
#include "core/level_manager.h"
#include "economy/prefs_key_holder.h"
#include "platform/analytics/attribution_service.h"
#include "platform/scene_object.h"
#include "presentation/scene_vfx_manager.h"
#include "shell/ui_controller.h"
#include "tests/core/drilling_world.h"

namespace {

using drilling_test::DrillingWorld;
// This has to equal the runtime's fixed step, since expected distances and heat are computed from
// it.
constexpr float kDt = 0.02f;

// Runs the approach until the drill is in its first layer.
void Approach(ds::Runtime& rt, GameController& gc) {
  // The wait is capped at 200 steps, or 4 seconds, so a drill that misses the ground fails the
  // check below instead of looping forever.
  for (int i = 0; i < 200 && !gc.currentLayerItemManager; ++i) rt.StepFixed(1);
  ASSERT_TRUE(gc.currentLayerItemManager) << "the drill never reached the ground";
}

// State is read before each step, the expected result is computed from it with the rule functions,
// and the scene is compared afterwards. The heat is summed separately from the controller's value,
// so a small error repeated over many steps still shows.
TEST_F(DrillingWorld, FullInputFollowsTheSpeedAndHeatFormulasStepByStep) {
  GameController& gc = Open();
  Approach(rt, gc);
  const float limit = 10, power = 20;
  float expectedHeat = 0;
  float totalStart = 0;  // level 1
  int steps = 0;
  while (!gc.isFinished && steps < 2000) {
    // The layer record is taken before the step because the step may carry the drill into another
    // layer, while its length depends on the one it started in.
    LayerItemManager& record = *gc.currentLayerItemManager;
    const float y0 = gc.drill->transform().position().y;
    const float depth0 = gc.depthVal;
    const bool rock = record.IsObstacle();
    const float hardness = record.Hardness;
    DrillStep(gc);
    ++steps;
    // The step that ends the run is left out of the comparison.
    if (gc.isFinished) break;
    const float expectedStep =
        rock ? drill_rules::RockStepLength({.dt = kDt, .input = 1, .power = power, .hardness = hardness})
             : drill_rules::LayerStepLength({.dt = kDt, .input = 1, .power = power, .hardness = hardness});
    // In the first layer 20 / 5 = 4 is clamped to 1, giving a step of 0.02; at hardness 50 the
    // factor is 0.4 and the step 0.008.
    ASSERT_NEAR(gc.depthVal - depth0, expectedStep, 1e-5f) << "step " << steps << " in " << gc.currentLayer->name();
    const float y1 = y0 - expectedStep;
    // Heat depends on the depth after the move, so y1 goes in and not y0. Depth is measured down
    // from the height at which the drill entered the ground.
    expectedHeat = drill_rules::HeatAfterDrilling({.heat = expectedHeat, .input = 1, .dt = kDt,
                                                   .totalDepth = totalStart + (gc.DrillerStartValue - y1),
                                                   .threshold = 1, .limit = limit});
    ASSERT_NEAR(gc.heatingControl, expectedHeat, 1e-3f) << "step " << steps;
    ASSERT_EQ(gc.oldHeatValue, drill_rules::HeatIndex(gc.heatingControl, limit));
    ASSERT_EQ(UIController::Instance->heatStep(), gc.oldHeatValue);
    const std::string feet = std::to_string(drill_rules::DepthFeet(gc.depthVal)) + " ft";
    ASSERT_EQ(UIController::Instance->txtDepth->text, feet);
  }
  ASSERT_TRUE(gc.isFinished) << "the first run never ended";
  EXPECT_TRUE(gc.isGoUp);
  EXPECT_EQ(GameController::SessionCount(), 1);
  EXPECT_EQ(events.Count("dig_failed"), 1);
}

TEST_F(DrillingWorld, OrdinaryLayersPayOncePerDeeperLayer) {
  // Store values have to be in place before Open, which builds the scene from them.
  store.SetInt(PrefsKeyHolder::DrillValue, 400);  // fast enough to pass a few layers
  store.SetInt(PrefsKeyHolder::CoolorSytem, 50);  // and not overheat on the way
  GameController& gc = Open();
  Approach(rt, gc);
  Environment& env = CurrentEnvironment();
  // The column of the segment the drill stands in.
  const std::vector<ds::Ref<LayerItemManager>>* columns[] = {&env.Level1Layers, &env.Level1Layers2,
                                                             &env.Level1Layers3, &env.Level1Layers4};
  const std::vector<ds::Ref<LayerItemManager>>* column = nullptr;
  // Right after the approach the drill is in a top layer, so the column whose first entry is that
  // object is the one being drilled.
  for (const auto* c : columns)
    if (&(*c)[0]->gameObject() == gc.lastLayer.Get()) column = c;
  ASSERT_NE(column, nullptr);
  // The first layer entered pays nothing and becomes the paying layer.
  EXPECT_EQ(gc.lastGoldgivedLayer.Get(), &(*column)[0]->gameObject());
  EXPECT_FLOAT_EQ(gc.totalCollectGold, 0);
  // Pass into layer 2: layers 0 and 1 have paid by then, and only they (plus any gold
  // or diamond broken on the way, which pays 5 coins' worth of its own).
  float layers = 0;
  // The loop ends once the third layer has become the paying one, which means the two above it
  // have been left.
  for (int i = 0; i < 3000 && gc.lastGoldgivedLayer.Get() != &(*column)[2]->gameObject(); ++i) {
    // The paying layer is remembered before the step: when a deeper layer takes its place, the
    // remembered one is what pays.
    ds::SceneObject* paying = gc.lastGoldgivedLayer.Get();
    DrillStep(gc);
    if (gc.lastGoldgivedLayer.Get() != paying && paying)
      layers += static_cast<float>(
          ground_rules::GoldAmount(paying->GetComponent<LayerItemManager>()->goldValue, 1, 1.1f));
  }
  ASSERT_EQ(gc.lastGoldgivedLayer.Get(), &(*column)[2]->gameObject());
  const float expectedLayers = static_cast<float>(ground_rules::GoldAmount((*column)[0]->goldValue, 1, 1.1f) +
                                                  ground_rules::GoldAmount((*column)[1]->goldValue, 1, 1.1f));
  EXPECT_FLOAT_EQ(layers, expectedLayers);
  // The gold arrives with the coins, a moment later.
  rt.StepFixed(150);
  EXPECT_GE(gc.totalCollectGold, expectedLayers);
  // Entering a shallower layer (or the same one again) pays nothing.
  const float before = gc.totalCollectGold;
  gc.LayerEnter(&(*column)[1]->gameObject());
  gc.LayerEnter(&(*column)[2]->gameObject());
  // The 150 steps give 3 seconds for late coins to land, so a wrong payment would be seen in the
  // total.
  rt.StepFixed(150);
  EXPECT_FLOAT_EQ(gc.totalCollectGold, before);
}

TEST_F(DrillingWorld, LayerHardnessFollowsTheListAndTheLevel) {
  store.SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 2);
  Open();
  for (const auto& env_ref : EnvironmentManager::Instance->Environments) {
    Environment& env = *env_ref;
    EXPECT_FLOAT_EQ(env.Level1Layers[0]->Hardness, 90);  // 5 × 18
    // The eleventh and last layer has hardness 900, which makes 16200 at level 2.
    EXPECT_FLOAT_EQ(env.Level1Layers4[10]->Hardness, 900 * 18);
  }
  // With the default tuning the second level already uses the second theme.
  EXPECT_EQ(&CurrentEnvironment(), EnvironmentManager::Instance->Environments[1].Get());
}

TEST_F(DrillingWorld, AShortHardnessListGivesTheDeeperLayersItsLastEntry) {
  // One entry has to serve all the layers of each column, and level 1 leaves the hardness
  // unscaled, so 7 is expected throughout.
  tuning.SetValue("layer_hardness_list", "7");
  Open();
  Environment& env = CurrentEnvironment();
  for (const auto* column : {&env.Level1Layers, &env.Level1Layers2, &env.Level1Layers3, &env.Level1Layers4})
    for (const auto& layer : *column) EXPECT_FLOAT_EQ(layer->Hardness, 7);
}

TEST_F(DrillingWorld, ANonPositiveEnvironmentChangeCountsAsOne) {
  // Counted as one level per theme, level 3 lands on index 2.
  tuning.SetValue("enviroment_change_per_level", "0");
  store.SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 3);
  Open();
  EXPECT_EQ(&CurrentEnvironment(), EnvironmentManager::Instance->Environments[2].Get());
  // Level 3 starts below the depth of levels 1 and 2.
  const auto& envs = EnvironmentManager::Instance->Environments;
  // Each earlier level adds its own start-to-end distance less 0.7, so the sum differs from the
  // plain depths by 1.4.
  const float expected = (envs[0]->DistanceBetweenStartAndEnd() - 0.7f) + (envs[1]->DistanceBetweenStartAndEnd() - 0.7f);
  EXPECT_NEAR(EnvironmentManager::Instance->GetTotalStartDistance(3), expected, 1e-4f);
  // Only the current theme is shown.
  EXPECT_FALSE(envs[0]->gameObject().activeSelf());
  EXPECT_TRUE(envs[2]->gameObject().activeSelf());
}

TEST_F(DrillingWorld, GeneratedObstaclesCarryTheirKindsTunedHardness) {
  // Only the stone is tuned; the other kinds must keep their defaults, which shows that one key
  // does not affect another.
  tuning.SetValue("stone_hardness", "40");
  store.SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 2);
  Open();
  ObstacleGenerator& gen = *ObstacleGenerator::Instance;
  ASSERT_FALSE(gen.CurrentObstacles.empty());
  int stones = 0;
  for (const auto& ref : gen.CurrentObstacles) {
    LayerItemManager& o = *ref;
    const std::string& name = o.gameObject().name();
    float expected = 0;
    // Searching backwards from position 0 matches only at the start of the name, so "BigStone"
    // does not count as "Stone". A tuned stone ends up at 40 × 18 = 720.
    if (name.rfind("Stone", 0) == 0) expected = 40, ++stones;
    else if (name.rfind("BigStone", 0) == 0) expected = 70;
    else if (name.rfind("Metal", 0) == 0) expected = 100;
    else if (name.rfind("Gold", 0) == 0) expected = 80;
    else if (name.rfind("Diamond", 0) == 0) expected = 150;
    // A name that fits none of the prefixes leaves the expected value at 0, so a new kind with a
    // real hardness fails here.
    EXPECT_FLOAT_EQ(o.Hardness, expected * 18) << name;  // level 2 multiplies by 18
  }
  // Without at least one stone the tuned value would not have been tested.
  EXPECT_GT(stones, 0);
}

TEST_F(DrillingWorld, ThreeColumnsAtStartAndOneMoreAtTheEndOfEachRun) {
  GameController& gc = Open();
  // Collects the distinct x positions of the living obstacles in ascending order. Positions less
  // than 0.01 apart count as one column.
  auto columns = [&] {
    std::vector<float> xs;
    for (const auto& o : ObstacleGenerator::Instance->CurrentObstacles) {
      // The list can hold references to obstacles that have been destroyed, and these have no
      // position to read.
      if (!o) continue;
      const float x = o->transform().position().x;
      bool seen = false;
      for (float c : xs) seen = seen || std::fabs(c - x) < 0.01f;
      if (!seen) xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  const std::vector<float> start = columns();
  ASSERT_EQ(start.size(), 3u);
  EXPECT_NEAR(start[0], -3, 1e-4f);  // two side steps of 0.75 × 2 to the left
  EXPECT_NEAR(start[2], 0, 1e-4f);
  gc.EndSession(EndReason::Overheat);
  // The new column is one side step of 1.5 beyond the leftmost, -3 - 1.5 = -4.5.
  EXPECT_NEAR(columns().front(), -4.5f, 1e-4f);
  gc.EndSession(EndReason::OutOfFuel);  // the first reason wins; nothing is generated twice
  EXPECT_EQ(columns().size(), 4u);
  EXPECT_EQ(GameController::SessionCount(), 1);
}

TEST_F(DrillingWorld, AFailedRunRisesResetsAndSideStepsToAFreshColumn) {
  GameController& gc = Open();
  Approach(rt, gc);
  // Drilling for a while first gives depth and heat values for the reset to clear; otherwise the
  // zeros below would prove little.
  for (int i = 0; i < 30; ++i) DrillStep(gc);
  const float x0 = gc.drill->transform().position().x;
  gc.EndSession(EndReason::Overheat);
  // Both conditions are needed: the rise must be over and the drill must have let go of its layer.
  // The cap of 400 steps is 8 seconds.
  for (int i = 0; i < 400 && (gc.isGoUp || gc.currentLayerItemManager); ++i) rt.StepFixed(1);
  EXPECT_FALSE(gc.isGoUp);
  EXPECT_TRUE(gc.isFinished);  // stays until the next run starts
  EXPECT_FLOAT_EQ(gc.depthVal, 0);
  EXPECT_FLOAT_EQ(gc.heatingControl, 0);
  EXPECT_NEAR(gc.drill->transform().position().x, x0 - 1.5f, 1e-4f);
  EXPECT_NEAR(SceneVfxManager::Instance->CurrentDrillX(), x0 - 1.5f, 1e-4f);
  // The drill does not move until the next run starts.
  const float y = gc.drill->transform().position().y;
  // Full input is applied on purpose, so standing still is due to the finished run and not to a
  // lack of input.
  for (int i = 0; i < 10; ++i) DrillStep(gc);
  EXPECT_FLOAT_EQ(gc.drill->transform().position().y, y);
  gc.ResumeGame();
  // Reaching ground again shows that the new column has layers under the drill.
  Approach(rt, gc);
  EXPECT_FALSE(gc.isFinished);
}

TEST_F(DrillingWorld, ReachingTheOilClearsTheLevelAndPaysTheOilPrice) {
  // The speed factor is capped, so even this drill moves at most 0.02 per step and 5000 steps
  // cover at most 100 units. The large cooler and fuel values keep heat or an empty tank from
  // ending the run first.
  store.SetInt(PrefsKeyHolder::DrillValue, 100000);
  store.SetInt(PrefsKeyHolder::CoolorSytem, 1000);
  store.SetInt(PrefsKeyHolder::FuelValue, 100000);
  GameController& gc = Open();
  Approach(rt, gc);
  for (int i = 0; i < 5000 && !gc.isFinished; ++i) DrillStep(gc);
  ASSERT_TRUE(gc.OilReached);
  EXPECT_TRUE(gc.isSuccess);
  EXPECT_FALSE(gc.isGoUp);
  EXPECT_EQ(events.Count("oil_reached"), 1);
  EXPECT_EQ(events.levelsCompleted, 1);
  EXPECT_GE(gc.totalCollectGold, 400.0f);  // the oil price of level 1, and the layers' gold
  EXPECT_EQ(LevelManager::Instance->currentLevelOilPrice, 400);
  // The drill rises, the success show runs once, and the run waits for the claim.
  for (int i = 0; i < 600 && !gc.awaitingClaim(); ++i) rt.StepFixed(1);
  EXPECT_TRUE(gc.awaitingClaim());
  EXPECT_TRUE(gc.oil_base->activeSelf());
  // The claim stands in for the player's tap; after it the saved level goes from 1 to 2.
  UIController::Instance->TemporaryClaim();
  rt.StepFixed(1);
  EXPECT_EQ(LevelManager::CurrentLevel(), 2);
}

TEST_F(DrillingWorld, ClearingLevelNineSendsTheTenthLevelMilestone) {
  ds::RecordingAttributionService attribution;
  ds::ScopedService<ds::AttributionService> provideAttribution{&attribution};
  store.SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 9);
  // The upgrades are 100 times those of the level 1 oil test because ground gets harder with the
  // level; level 2 alone multiplies it by 18.
  store.SetInt(PrefsKeyHolder::DrillValue, 10000000);
  store.SetInt(PrefsKeyHolder::CoolorSytem, 100000);
  store.SetInt(PrefsKeyHolder::FuelValue, 10000000);
  GameController& gc = Open();
  Approach(rt, gc);
  for (int i = 0; i < 5000 && !gc.isFinished; ++i) DrillStep(gc);
  ASSERT_TRUE(gc.OilReached);
  for (int i = 0; i < 600 && !gc.awaitingClaim(); ++i) rt.StepFixed(1);
  ASSERT_TRUE(gc.awaitingClaim());
  // Reaching the oil sends nothing by itself; the event belongs to the claim that moves the player
  // to level 10.
  EXPECT_TRUE(attribution.tracked().empty());
  UIController::Instance->TemporaryClaim();
  ASSERT_EQ(attribution.tracked().size(), 1u);
  EXPECT_EQ(LevelManager::CurrentLevel(), 10);
}

TEST_F(DrillingWorld, OverheatWithTheRewardOfferOpensTheBrokenDrillPanelOnce) {
  tuning.SetValue("drill_broke_show_reward_ad", "true");
  store.SetInt(PrefsKeyHolder::FuelValue, 100000);  // the heat, not the tank, ends this run
  GameController& gc = Open();
  Approach(rt, gc);
  for (int i = 0; i < 3000 && !gc.isPause; ++i) DrillStep(gc);
  ASSERT_TRUE(gc.isPause);
  // The offer pauses the run without finishing it, so the session can still go on.
  EXPECT_FALSE(gc.isFinished);
  EXPECT_TRUE(UIController::Instance->pnlBrokenDrillContinue->activeSelf());
  const float y = gc.drill->transform().position().y;
  // Input is kept at full during the pause, so the unchanged height shows that the pause blocks
  // it.
  for (int i = 0; i < 20; ++i) DrillStep(gc);
  EXPECT_FLOAT_EQ(gc.drill->transform().position().y, y);  // paused: no motion
  EXPECT_FALSE(gc.isFinished);
}

TEST_F(DrillingWorld, SwipeModeDrivesTheDrillBySwipes) {
  // The mode is read while the scene opens, so the value is set before Open.
  tuning.SetValue("swirl_mode", "true");
  GameController& gc = Open();
  EXPECT_FALSE(gc.DrillSliderController->enabled());
  ds::Finger finger;
  finger.scaledDelta = {-15, 0};
  gc.SwipeDetect(finger);
  // A swipe of half the 30 limit gives 0.625. The next one, -3, is worth only 0.325, and a weaker
  // swipe in the same direction leaves the higher input alone.
  EXPECT_FLOAT_EQ(gc.sliderValue, 0.625f);
  finger.scaledDelta = {-3, 0};
  gc.SwipeDetect(finger);
  EXPECT_FLOAT_EQ(gc.sliderValue, 0.625f);
  finger.scaledDelta = {1, 0};
  gc.SwipeDetect(finger);
  // Movement the other way drops the input to 0 at once, which also gives the injected swipe below
  // a clear starting point.
  EXPECT_FLOAT_EQ(gc.sliderValue, 0);
  // Through the gesture layer: the handler is bound to the finger updates.
  ds::GestureSystem::Current().InjectFingerUpdate({-30, 0});
  EXPECT_FLOAT_EQ(gc.sliderValue, 1);
}

TEST_F(DrillingWorld, HoldSliderGivesFullInputAtTheBottomOfTheArea) {
  GameController& gc = Open();
  ASSERT_TRUE(gc.swipeComponent);
  // The two controls exclude each other: here the slider drives the input, so the swipe component
  // must be off.
  EXPECT_FALSE(gc.swipeComponent->enabled());
  DrillSliderController& slider = *gc.DrillSliderController;
  DrillAreaController& area = *slider.drillAreaController;
  ds::Camera* cam = ds::Camera::main();
  ASSERT_NE(cam, nullptr);
  // The point lies 0.01 above the lower edge, so the press lands just inside the area and starts
  // the hold.
  const ds::Vec3 bottom = cam->WorldToScreenPoint({(area.m_Min.x + area.m_Max.x) / 2, area.m_Min.y + 0.01f, area.m_Min.z});
  rt.input().PointerDown({bottom.x, bottom.y});
  // A frame runs after each pointer change because the slider reacts in its frame update.
  rt.RunFrames(1);
  EXPECT_TRUE(slider.MouseHold);
  // A hold goes on when the pointer leaves the area; 40 px below the edge the input is capped at
  // 1.
  rt.input().PointerMove({bottom.x, bottom.y - 40});
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(slider.sliderValue, 1);
  EXPECT_FLOAT_EQ(gc.sliderValue, 1);
  // The lever turns from -50 degrees at no input to 50 at full input.
  EXPECT_NEAR(slider.ControllerStick->transform().localEulerAngles().x, 50, 0.01f);
  rt.input().PointerUp({bottom.x, bottom.y - 40});
  rt.RunFrames(1);
  EXPECT_FALSE(slider.MouseHold);
  rt.RunFrames(60);  // about one second released: 1 falls to about e^-1
  // Each released frame removes a sixtieth of the value: (59/60)^60 is 0.365, and 0.359 if the
  // release frame counts too. Both are within the tolerance.
  EXPECT_NEAR(slider.sliderValue, 0.36f, 0.02f);
}

}  // namespace

namespace {

TEST_F(DrillingWorld, InputAboveTheGroundMovesNothingButTheApproach) {
  GameController& gc = Open();
  // The case only means something while the drill is still in the air, so this is asserted before
  // the input is given.
  ASSERT_FALSE(gc.currentLayerItemManager);
  const float y0 = gc.drill->transform().position().y;
  DrillStep(gc);
  // The approach descends at 2 units per second; the input takes no start height, no
  // heat and no decay while there is no ground under the drill.
  EXPECT_NEAR(gc.drill->transform().position().y, y0 - 2 * kDt, 1e-5f);
  EXPECT_FLOAT_EQ(gc.DrillerStartValue, 0);
  EXPECT_FLOAT_EQ(gc.heatingControl, 0);
  EXPECT_FLOAT_EQ(gc.depthVal, 0);
}

TEST_F(DrillingWorld, GroundSegmentsLoopAsTheRigStepsAlong) {
  GameController& gc = Open();
  Environment& env = CurrentEnvironment();
  ds::SceneObject* first = env.LevelObjets[0].Get();
  ASSERT_FLOAT_EQ(first->transform().position().x, 6);
  // Each failed run shifts the rig 1.5 to the left, so at the fifth rise it stands at -6, exactly
  // 12 from the segment at 6, which stays. The sixth is the first to exceed 12.
  for (int run = 0; run < 6; ++run) {
    Approach(rt, gc);
    gc.EndSession(EndReason::Overheat);
    for (int i = 0; i < 600 && (gc.isGoUp || gc.currentLayerItemManager); ++i) rt.StepFixed(1);
    ASSERT_FALSE(gc.isGoUp) << "run " << run;
    if (run < 5) {
      EXPECT_FLOAT_EQ(first->transform().position().x, 6) << "run " << run;
    }
    // Without resuming, the drill would stay up and the next approach would time out.
    gc.ResumeGame();
  }
  // At the sixth rise the camera stood at −7.5, 13.5 from the segment at 6: it moved to
  // the far end of the row, four widths on.
  EXPECT_FLOAT_EQ(first->transform().position().x, 6 - 4 * 6);
  // Obstacles follow the same limit of 12 as the ground, so none may remain to the right of 4.5;
  // the small addition absorbs rounding.
  for (const auto& o : ObstacleGenerator::Instance->CurrentObstacles)
    if (o) {
      EXPECT_LE(o->transform().position().x, -7.5f + 12 + 1e-4f);
    }
}

}  // namespace

namespace {

// Places one probe per case relative to the drill, enters a layer and looks at whether the probe
// survived. The limits are strict: 0.19 aside is cleared and 0.2 stays.
TEST_F(DrillingWorld, EnteringALayerClearsTheDrillColumnAboveTheCleanupLineOnly) {
  GameController& gc = Open();
  Approach(rt, gc);
  ds::SceneObject* layer = gc.lastLayer.Get();
  ASSERT_NE(layer, nullptr);
  const ds::Ref<ds::SceneObject> line = gc.CameraTransform;
  ASSERT_TRUE(line);
  const ds::Vec3 drill = gc.drill->transform().position();
  // The line's height is kept as an offset from the drill, since the cases are given relative to
  // the drill.
  const float lineAbove = line->transform().position().y - drill.y;
  struct Case {
    const char* what;
    bool withLine;
    float dx, dy;  // from the drill
    bool cleared;
  };
  const Case cases[] = {
      {"above the line in the column", true, 0, lineAbove + 0.5f, true},
      {"0.19 aside, above the line", true, 0.19f, lineAbove + 0.5f, true},
      {"0.2 aside stays", true, 0.2f, lineAbove + 0.5f, false},
      {"between the drill and the line stays", true, 0, lineAbove - 0.5f, false},
      {"no line: nothing is cleared", false, 0, lineAbove + 0.5f, false},
      {"no line: just above the drill stays", false, 0, 0.3f, false},
  };
  for (const Case& c : cases) {
    ds::SceneObject* o = rt.ActiveScene()->CreateObject("Probe");
    o->transform().SetPosition({drill.x + c.dx, drill.y + c.dy, 1});
    // The probe joins the generator's list with a layer record like a generated obstacle.
    ObstacleGenerator::Instance->CurrentObstacles.emplace_back(o->AddComponent<LayerItemManager>());
    // The reference turns empty when the object is destroyed, which the raw pointer could not
    // show.
    const ds::Ref<ds::SceneObject> probe(o);
    // The line is set again on every pass, so a case without it does not affect the next one.
    gc.CameraTransform = c.withLine ? line : ds::Ref<ds::SceneObject>();
    // Entering the layer the drill already stands in is enough to trigger the clearing.
    gc.LayerEnter(layer);
    // Destruction takes effect with a step, so the probe is checked only after one has run.
    rt.StepFixed(1);
    EXPECT_EQ(!probe, c.cleared) << c.what;
    // A surviving probe is removed, so that it is gone before the next case.
    if (probe) rt.Destroy(probe.Get());
    rt.StepFixed(1);
  }
}

}  // namespace
