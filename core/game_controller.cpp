/*
 * Advances the run one fixed step at a time: slider or swipe input becomes a downward move, which
 * spends fuel, adds depth and feeds the heat. FixedUpdate chooses between rising, sinking towards
 * the first layer, and Control, which drives an obstacle or a plain layer according to the record
 * that LayerEnter stored. Input decays after every driven step, and without input the drill cools
 * instead. Heat at its limit pauses the motion and leads to the broken-drill panel or the session
 * end. Awake has to come before the other steps, because it prepares the settings and hardness
 * multipliers they read.
 */
#include "core/game_controller.h"
#include "core/game_controller_detail.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "core/drill_rules.h"
#include "core/drill_slider_controller.h"
#include "core/environment_manager.h"
#include "core/fuel_manager.h"
#include "core/ground_rules.h"
#include "core/level_manager.h"
#include "core/obstacle_generator.h"
#include "core/progress_manager.h"
#include "economy/collactable_spawn_manager.h"
#include "economy/prefs_key_holder.h"
#include "platform/animator.h"
#include "platform/gesture.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "platform/tween/tween.h"
#include "presentation/audio_manager.h"
#include "presentation/scene_vfx_manager.h"
#include "presentation/vibrations_manager.h"
#include "services/tamber_game_manager.h"
#include "shell/ui_controller.h"

using namespace game_controller_detail;

// lifecycle ------------------------------------------------------------------------

void GameController::Awake() {
  Instance = this;
  if (!mCamera) mCamera = ds::Runtime::Current().FindWithTag("MainCamera");
  // Later code such as Rise and DriveLayer dereferences GameSettings without a check, so a scene
  // that assigns none gets a default object here.
  if (!GameSettings) GameSettings = std::make_shared<::GameSettings>();
  // DriveObstacle adds to this list during fixed steps; up to 16 entries need no allocation there.
  LastObstacles.reserve(16);
  const std::vector<int32_t> hardness = Tuning().GetHardnessList();
  // Must be filled before the call below, whose second argument, InfiniteHardnessMultiplier(),
  // looks the level up in this list.
  infiniteHardnessMultipliers = Tuning().GetInfiniteHardnessMultipliers();
  if (EnvironmentManager::Instance)
    EnvironmentManager::Instance->SetLevelLayerHardnesses(hardness, InfiniteHardnessMultiplier());
  else
    ds::log::Error("GameController: no EnvironmentManager in the scene; layers keep their scene hardness");
}

void GameController::Start() {
  // The opening camera move raises the ready-to-start event when it ends.
  if (SceneVfxManager::Instance && mCamera)
    SceneVfxManager::Instance->PlayStartCameraAnimation(mCamera->transform());
  Show(CanvasMainMenu, false);
  OrderHole();
  // One input path is kept: swirl mode switches the slider off, and otherwise the swipe component
  // is disabled and gets no handler.
  const bool swipe = Tuning().swirl_mode();
  if (DrillSliderController && swipe) DrillSliderController->SetEnabled(false);
  if (swipeComponent) {
    if (!swipe) {
      swipeComponent->SetEnabled(false);
    } else {
      swipeComponent->AddHandler([this](const ds::Finger& finger) { SwipeDetect(finger); });
    }
  }
  if (uiConroller) Show(uiConroller->pnlFuel, false);
  Show(oil_base, false);
  Show(oil_fill, false);
  Show(oil_blow, false);
  Show(controller, false);
  // Holds the drill still: FixedUpdate lets it sink towards the first layer only once this flag is
  // true.
  isReadyToStart = false;
  GenerateObstaclesAtStart();
  if (VibrationsManager::Instance) VibrationsManager::Instance->PlayPowerOff();
  // The threshold counts on from the sessions already played: 4 played with an interval of 3 gives
  // 7.
  nextSessionNumToShowReview = SessionCount() + Tuning().show_rate_pop_up_every_session_count();
}

void GameController::OnDestroy() {
  // Another controller may have taken over Instance by now, and its reference must survive this
  // one's destruction.
  if (Instance == this) Instance = nullptr;
}

void GameController::Inspect(ds::Inspector& out) const {
  out.Field("isFinished", isFinished);
  out.Field("isReadyToStart", isReadyToStart);
  out.Field("isGoUp", isGoUp);
  out.Field("isSuccess", isSuccess);
  out.Field("isStopPoint", isStopPoint);
  out.Field("isShowSuccess", isShowSuccess);
  out.Field("isPause", isPause);
  out.Field("OilReached", OilReached);
  out.Field("depthVal", depthVal);
  out.Field("heatingControl", heatingControl);
  out.Field("sliderValue", sliderValue);
  out.Field("oldHeatValue", oldHeatValue);
  out.Field("DrillerStartValue", DrillerStartValue);
  out.Field("drillY", DrillY());
  out.Field("currentLayer", currentLayer ? std::string_view(currentLayer->name()) : "");
  out.Field("currentHardness", currentLayerItemManager ? currentLayerItemManager->Hardness : 0.0f);
  out.Field("currentItemType", currentLayerItemManager ? ItemTypeName(currentLayerItemManager->itemType) : "");
  out.Field("totalCollectGold", totalCollectGold);
  out.Field("LastObstacles", static_cast<int>(LastObstacles.size()));
  out.Field("SessionCount", SessionCount());
  out.Field("awaitingClaim", awaiting_claim_);
}

float GameController::DrillY() const { return drill ? drill->transform().position().y : 0.0f; }

// TODO(tutorial): the tutorial manager (and its step 1 input gate) comes with the
// tutorial work; until then the tutorial counts as off.
bool GameController::TutorialOn() const { return false; }
bool GameController::TutorialStepOne() const { return false; }

// fixed step -----------------------------------------------------------------------

void GameController::FixedUpdate() {
  // After a success, or while going up, the drill climbs until isStopPoint is set. At the stop,
  // going up takes precedence: it restores the drill and masks, resets the run and loops the
  // ground, while a success starts its closing routine.
  if ((isFinished && isSuccess) || isGoUp) {
    if (isStopPoint) {
      if (isGoUp) {
        if (SceneVfxManager::Instance) SceneVfxManager::Instance->SetActiveDrill(true);
        SetActiveMasks(true);
        ResetValues();
        isGoUp = false;
        CheckLoop();
      } else if (isShowSuccess) {
        StartRoutine(WaitAndShowSuccess());
        // The success state can last for many steps; clearing this keeps the routine from being
        // started again on each of them.
        isShowSuccess = false;
      }
    } else {
      Rise();
    }
  }
  // Once the run is finished, Control is skipped, so input, heat and progress are no longer
  // advanced from here.
  if (isFinished) return;

  // With no record under it yet, a ready drill sinks by itself at 2 units per second, which is
  // 0.04 per step at 50 steps a second. This costs no fuel and adds no depth.
  if (!currentLayerItemManager && isReadyToStart) {
    if (drill) drill->transform().Translate({0, -2.0f * ds::Time().fixedDeltaTime, 0});
    return;
  }
  if (currentLayerItemManager) {
    StopSound("music");
    Show(controller, true);
    Show(ControlPanel, true);
    if (uiConroller) Show(uiConroller->pnlFuel, true);
  }
  // Also reached with no record before the run is ready; Control then moves nothing.
  Control();
}

void GameController::Rise() {
  if (drill) drill->transform().Translate({0, GameSettings->GoUpSpeed() * ds::Time().fixedDeltaTime, 0});
}

void GameController::Control() {
  if (ProgressManager::Instance && EnvironmentManager::Instance && EnvironmentManager::Instance->CurrentEnvironment)
    ProgressManager::Instance->SetProgress(DrillerStartValue,
                                           EnvironmentManager::Instance->CurrentEnvironment->DrillerEndValue, DrillY());

  // In this tutorial step the input may only hold or grow: a value below the mark skips the rest
  // of the step, and a higher one raises the mark.
  if (TutorialStepOne()) {
    if (sliderValue < tutorialSliderValue) return;
    tutorialSliderValue = sliderValue;
  }

  // One reading serves the whole step, so motion, fuel, heat and sound agree; the decayed value is
  // written back only at the end.
  const float s = sliderValue;
  if (s > 0) {
    // With input but nothing under the drill, nothing moves and nothing changes.
    LayerItemManager* record = currentLayerItemManager.Get();
    if (!record) return;
    // Zero means the start height has not been taken yet. The first driven step sets it, and
    // progress and heat measure this run's depth from it.
    if (DrillerStartValue == 0) DrillerStartValue = DrillY();
    PlaySound("drill_turning", s);
    PlaySound("soil_drilling", s);
    // Play is called on a stopped system or once its time has passed 0.185, not on every step.
    if (ds::ParticleSystem* debris = particleSystem.Get()) {
      if (debris->isStopped())
        debris->Play(true);
      else if (debris->time() > 0.185f)
        debris->Play(true);
    }
    // A pause stops the move, and with it fuel use and depth, but the heat update and input decay
    // below still run.
    if (!isPause) {
      const float power = Tuning().drillPower();
      if (record->IsObstacle())
        DriveObstacle(s, power);
      else
        DriveLayer(s, power);
    }
    // Comes after the move, so the depth that goes into the heat includes this step.
    UpdateHeat(s);
    sliderValue = drill_rules::DecayedInput(s, ds::Time().fixedDeltaTime, Tuning().swipe_value_reduce_per_second());
  } else {
    StopSound("drill_turning");
    StopSound("soil_drilling");
    if (ds::ParticleSystem* debris = particleSystem.Get(); debris && !debris->isPlaying()) {
      debris->Stop(true, ds::ParticleStopBehavior::StopEmittingAndClear);
    }
    heatingControl = drill_rules::HeatAfterIdle(heatingControl, Tuning().cold_reduce_speed(),
                                                ds::Time().fixedDeltaTime, Tuning().coldLimit());
  }
  SendHeatIndex();
  // coldLimit is the top of the heat scale, so the smoke receives the heat as a share of it: 45
  // with a limit of 60 gives 0.75.
  const float limit = Tuning().coldLimit();
  CheckOverheatSmoke(ds::mathf::InverseLerp(0, limit, heatingControl));
  CheckOverheat();
}

// Grinds into the rock or gold under the drill: notes it as touched, moves by the rock formula,
// then breaks it once the drill is far enough below the height at which it entered.
void GameController::DriveObstacle(float s, float power) {
  LayerItemManager& record = *currentLayerItemManager;
  if (VibrationsManager::Instance) VibrationsManager::Instance->Rock = true;
  // Noted once however many steps the grinding takes, so that BreakLastObstacles can still break
  // it if the drill gets into a plain layer first.
  if (std::find(LastObstacles.begin(), LastObstacles.end(), &record) == LastObstacles.end())
    LastObstacles.emplace_back(&record);
  if (record.rockCrackVfx) record.rockCrackVfx->SetActive(true);
  if (particleSystem) particleSystem->maxParticles = 35;

  const auto& t = Tuning();
  drill_rules::RockStep step{.dt = ds::Time().fixedDeltaTime, .input = s, .power = power, .hardness = record.Hardness,
                             .minSpeed = t.minimum_drill_speed(), .maxSpeed = t.maximum_drill_speed(),
                             .remoteMultiplier = t.driller_speed_multiplier()};
  const float length = drill_rules::RockStepLength(step);
  if (drill) drill->transform().Translate({0, -length, 0});
  AfterMove(s, length);

  // Break-through, even when the tank ran dry on this move (the run is over, but the rock
  // the drill got through still breaks; re-entering the layer then pays nothing).
  ds::SceneObject* obstacle = currentLayer.Get();
  // AfterMove can end the run through the fuel manager, so the layer is read afresh and the record
  // must still be the one drilled in this step.
  if (!obstacle || currentLayerItemManager.Get() != &record) return;
  if (!drill_rules::BreaksThrough(ObstacleHeight(*obstacle), FirstEnterDrillPos, DrillY())) return;
  // Taken off the list before it breaks; left there, it could be broken and paid a second time by
  // BreakLastObstacles.
  LastObstacles.erase(std::remove(LastObstacles.begin(), LastObstacles.end(), ds::Ref<LayerItemManager>(&record)),
                      LastObstacles.end());
  if (!obstacle->IsDestroyed()) {
    PlaySound("gold_picking", 0.1f);
    DestroyObstacle(record);
    // Makes the surrounding layer current again, so the next step takes the layer path. If no
    // plain layer has been entered yet, lastLayer is null and the call does nothing.
    LayerEnter(lastLayer.Get());
  }
}

void GameController::DriveLayer(float s, float power) {
  LayerItemManager& record = *currentLayerItemManager;
  if (VibrationsManager::Instance) VibrationsManager::Instance->Rock = false;
  // Being on a plain layer means that any obstacle still listed has been left behind, so those are
  // settled before the drill moves on.
  BreakLastObstacles();
  // Debris follows the input, rounded down: 0.5 gives 17.5 and so 17 particles, where an obstacle
  // uses a fixed 35.
  if (particleSystem) particleSystem->maxParticles = ds::mathf::Truncate(s * 35.0f);

  const auto& t = Tuning();
  // Unlike the rock step, this one also takes the layer effectiveness and the multiplier from
  // GameSettings, so tuning either leaves obstacles unaffected.
  drill_rules::LayerStep step{.dt = ds::Time().fixedDeltaTime, .input = s, .power = power,
                              .hardness = record.Hardness, .effectiveness = t.layer_drill_effectiveness(),
                              .minSpeed = t.minimum_drill_speed(), .maxSpeed = t.maximum_drill_speed(),
                              .settingsMultiplier = GameSettings->DrillerSpeedMultiplier,
                              .remoteMultiplier = t.driller_speed_multiplier()};
  const float length = drill_rules::LayerStepLength(step);
  if (drill) drill->transform().Translate({0, -length, 0});
  AfterMove(s, length);
}

void GameController::BreakLastObstacles() {
  // Obstacles the drill slipped past without grinding through break as it leaves them.
  while (!LastObstacles.empty()) {
    ds::Ref<LayerItemManager> last = LastObstacles.back();
    // Removed before it is broken, so the list shrinks on every pass and the loop ends even when
    // the obstacle is already gone.
    LastObstacles.pop_back();
    // An obstacle that was destroyed elsewhere is dropped without effects or gold.
    if (LayerItemManager* obstacle = last.Get(); obstacle && !obstacle->gameObject().IsDestroyed())
      DestroyObstacle(*obstacle);
  }
}

void GameController::AfterMove(float s, float stepLength) {
  // Fuel is charged by input, not by distance: at equal input a slow step costs as much as a fast
  // one.
  if (FuelManager::Instance) FuelManager::Instance->FuelUsed(s * Tuning().fuel_multiplier());
  // stepLength is positive downwards, so depthVal grows while the drill's y falls.
  depthVal += stepLength;
  if (uiConroller && uiConroller->txtDepth) {
    // Formatted in place: the label's buffer is reused, nothing is allocated per step.
    char buffer[32];
    // format_to_n reports the full length even when the text was cut to fit, hence the min below,
    // which keeps assign inside the buffer.
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "{} ft", drill_rules::DepthFeet(depthVal));
    uiConroller->txtDepth->text.assign(buffer, std::min(end.size, sizeof buffer));
  }
}

void GameController::UpdateHeat(float s) {
  const auto& t = Tuning();
  // Heat depends on the depth over all levels, not just this one. With 100 from earlier levels, a
  // start at y = -2 and the drill at y = -12, totalDepth is 100 + 10 = 110. Without an environment
  // manager only this run's 10 counts.
  float totalStart = 0;
  if (EnvironmentManager::Instance) totalStart = EnvironmentManager::Instance->GetTotalStartDistance(LevelManager::CurrentLevel());
  drill_rules::HeatStep step{.heat = heatingControl,
                             .input = s,
                             .dt = ds::Time().fixedDeltaTime,
                             .totalDepth = totalStart + (DrillerStartValue - DrillY()),
                             .threshold = t.coldMultiplier() * t.heating_distance_per_level(),
                             .coolerStart = t.cooler_start_point(),
                             .coldReduce = t.cold_reduce_speed(),
                             .limit = t.coldLimit()};
  heatingControl = drill_rules::HeatAfterDrilling(step);
}

void GameController::SendHeatIndex() {
  const int32_t idx = drill_rules::HeatIndex(heatingControl, Tuning().coldLimit());
  // The heat changes on nearly every step but the index rarely does, so the indicators are touched
  // only when it differs from the last one sent.
  if (idx == oldHeatValue) return;
  oldHeatValue = idx;
  if (uiConroller) uiConroller->SetHeatIndicators(idx);
}

void GameController::CheckOverheat() {
  if (!drill_rules::Overheated(heatingControl, Tuning().coldLimit())) return;
  // Stops the drill from the next step on, while Control keeps running and comes back here as long
  // as the heat stays at the limit.
  isPause = true;
  if (TutorialOn()) return;  // the tutorial takes over
  if (Tuning().drill_broke_show_reward_ad()) {
    // Because of those repeated visits, the panel is opened only when it is not already showing.
    if (uiConroller && !IsShown(uiConroller->pnlBrokenDrillContinue))
      uiConroller->ShowDrillBrokenUI(totalCollectGold, depthVal, EndReason::Overheat);
    return;
  }
  EndSession(EndReason::Overheat);
}

void GameController::CheckOverheatSmoke(float f) {
  // The tank can run dry earlier in the same step; once the run is over, the smoke and its sound
  // are left as they are.
  if (isFinished) return;
  Show(OverHeatSmokesMain, drill_rules::SmokeShown(f));
  if (!drill_rules::SmokeShown(f)) {
    StopSound("smoke_out");
    return;
  }
  PlaySound("smoke_out", 0.1f);
  const float rate = drill_rules::SmokeRate(f);
  for (const auto& smoke : OverHeatSmokes)
    if (smoke) smoke->emission.rateOverTime = rate;
}

// input ----------------------------------------------------------------------------

void GameController::SetSliderValue(float value) {
  if (TutorialStepOne()) {
    if (value < tutorialSliderValue) return;
    tutorialSliderValue = value;
  }
  sliderValue = value;
}

void GameController::SwipeDetect(const ds::Finger& finger) {
  // When SwipeInput yields no value the current input stays, and Control lets it decay.
  if (auto v = drill_rules::SwipeInput(finger.scaledDelta.x, Tuning().MaxDelta(), sliderValue)) SetSliderValue(*v);
}

// frame ----------------------------------------------------------------------------

void GameController::Update() {
  // TODO(hud): the result panel's claim and the tap-to-start screen come with the HUD;
  // until then a tap after the run pays the run's money and starts the next one.
  if (awaiting_claim_ && !side_step_running_ && !isGoUp && ds::GameInput().GetPointerDown()) {
    // Cleared before the claim, so another tap cannot pay for the same run again.
    awaiting_claim_ = false;
    if (uiConroller) uiConroller->TemporaryClaim();
  }
}
