// The session controller's run lifecycle: start, end, the oil, the rise and the reset.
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

// session --------------------------------------------------------------------------
// TODO(session-lifecycle): the rate-us prompt, the interstitial, the result panel, the
// main menu and the cross-promotion come with the session-lifecycle and HUD work. Until
// then a run starts as soon as the scene is up, ends at overheat, empty tank or the oil,
// and a tap afterwards pays the run and starts the next one (see Update).

void GameController::ReadyToStart(ds::SceneObject*) {
  StopDebris();
  isReadyToStart = true;
}

// Prepares a run that may follow a finished one. EndSession returns at once while isFinished is
// set, so clearing that flag here is what lets the new run end in its turn; debris and fuel are
// reset before that happens.
void GameController::ResumeGame() {
  Show(OilDrops, false);  // the empty tank's drops belong to the run that ran dry
  Show(CanvasMainMenu, false);
  Show(ControlPanel, false);
  if (uiConroller) Show(uiConroller->pnlFuel, true);
  StartDrilling();
  if (FuelManager::Instance) FuelManager::Instance->ResetFuel();
  isReadyToStart = true;
  isFinished = false;
  // The collected panel is left as it is while the collect panel is on screen, so this call does
  // not put one over the other.
  if (uiConroller && !uiConroller->isCollectPanelVisible) Show(uiConroller->CollectedPanel, true);
}

void GameController::StartDrilling() {
  Tuning().DigStartedEvent();
  isReadyToStart = true;
  StopDebris();
}

void GameController::StopDebris() {
  // Clearing as well as stopping also removes particles already in the air, which would otherwise
  // stay visible after the drill has halted.
  if (particleSystem) particleSystem->Stop(true, ds::ParticleStopBehavior::StopEmittingAndClear);
}

// Closes the run for the given reason and starts the closing routine. The depth is reported here
// because ResetValues later sets depthVal to 0. The drill and the mask are each cloned before the
// originals are switched off, so keep both clone calls ahead of the matching SetActive calls.
void GameController::EndSession(EndReason reason) {
  if (isFinished) return;  // the first reason wins
  Tuning().DigFailedEvent(reason, depthVal);
  if (FuelManager::Instance) FuelManager::Instance->CloseFuelRewarded();
  isStopPoint = false;
  isFinished = true;
  isGoUp = true;
  if (SceneVfxManager::Instance) SceneVfxManager::Instance->CloneCurrentDrill(reason);
  SetSessionCount(SessionCount() + 1);
  if (SceneVfxManager::Instance) SceneVfxManager::Instance->SetActiveDrill(false);
  CloneMask();
  SetActiveMasks(false);
  const float x = SceneVfxManager::Instance ? SceneVfxManager::Instance->CurrentDrillX() : 0.0f;
  // The column lies three side steps from the drill along Direction.x: with the drill at x = 0, a
  // side step of 1 and Direction.x = -1, it is generated at x = -3.
  GenerateColumn(x + GameSettings->SideStep() * 3.0f * GameSettings->Direction.x);
  if (DrillSliderController) DrillSliderController->MouseHold = false;
  OpenSessionEnd(reason);
  PlaySessionEndDrillAnimation(reason);
}

// Shared tail of both endings: EndSession calls it, and so does WaitAndShowSuccess after the oil.
// It does not test isFinished, so it still works when LevelSuccees has already set that flag.
void GameController::OpenSessionEnd(EndReason reason) {
  StartRoutine(SessionEndRoutine(reason));
  StopDebris();
  Show(OverHeatSmokesMain, false);
}

void GameController::PlaySessionEndDrillAnimation(EndReason reason) {
  if (reason == EndReason::OutOfFuel) Show(OilDrops, true);
}

ds::Routine GameController::SessionEndRoutine(EndReason reason) {
  (void)reason;
  // The end screen needs the run's total, so this must come before totalCollectGold is zeroed
  // below.
  if (uiConroller) uiConroller->UpdateEndUI(totalCollectGold);
  co_await ds::WaitForSeconds{Tuning().WaitAfterSessionEnd()};
  if (FuelManager::Instance) FuelManager::Instance->CloseFuelPanel();
  totalCollectGold = 0;
  // The claim opens only after the wait, and stays closed while the tutorial is on.
  awaiting_claim_ = !TutorialOn();
}

// Pays the oil price that LevelManager last selected and marks the run as won. Setting isFinished
// makes a later EndSession return early, so a won run cannot also be reported as failed; for the
// same reason the session count has to be raised here as well.
void GameController::LevelSuccees() {
  if (uiConroller && LevelManager::Instance) uiConroller->AddMoney(LevelManager::Instance->currentLevelOilPrice);
  OilReached = true;
  isFinished = true;
  isSuccess = true;
  isStopPoint = false;
  StopDebris();
  Show(oil_fill, true);
  if (uiConroller) {
    Show(uiConroller->txtOilReach, true);
    Show(uiConroller->pnlFuel, false);
  }
  Show(controller, false);
  SetSessionCount(SessionCount() + 1);
  // front() needs at least one child, so a missing or childless mask copy is skipped.
  if (ds::SceneObject* copy = CloneMask(); copy && !copy->children().empty()) {
    if (auto* r = copy->children().front()->GetComponent<ds::Renderer>()) r->SetEnabled(true);
  }
  Tuning().LevelCompleted();
}

// Places the oil base for the current environment before showing it, lets the blow-out play for
// 2.5 seconds, then goes straight to OpenSessionEnd, because EndSession would refuse a run that is
// already finished.
ds::Routine GameController::WaitAndShowSuccess() {
  if (oil_base && EnvironmentManager::Instance && EnvironmentManager::Instance->CurrentEnvironment)
    oil_base->transform().SetLocalPosition(EnvironmentManager::Instance->CurrentEnvironment->EnvironmentOilBasePosition);
  Show(oil_base, true);
  Show(oil_blow, true);
  co_await ds::WaitForSeconds{2.5f};
  if (uiConroller) Show(uiConroller->txtOilReach, false);
  OpenSessionEnd(EndReason::LevelClear);
}

// Clears the finished run's values at once, then slides the scene to the next drilling spot. The
// hole is ordered only when the slide completes, and side_step_running_ stays true until then.
// isFinished is not touched here; ResumeGame clears it.
void GameController::ResetValues() {
  OilReached = false;
  LastObstacles.clear();
  oldHeatValue = 0;
  depthVal = 0;
  heatingControl = 0;
  if (uiConroller) uiConroller->SetHeatIndicators(0);
  isSuccess = false;
  isStopPoint = false;
  isPause = false;
  if (TruckAnimatior) TruckAnimatior->SetEnabled(false);
  if (FuelManager::Instance) FuelManager::Instance->ResetFuel();

  const float duration = GameSettings->AnimationDuration;
  const ds::Vec3 offset = GameSettings->Direction * GameSettings->SideStep();
  ds::tween::Sequence seq = ds::tween::NewSequence();
  // Every present object gets the same offset and duration, so their spacing is kept. A side step
  // of 2 with Direction (-1, 0, 0) moves each one by (-2, 0, 0).
  for (const auto& object : SideStepObjects)
    if (object) seq.Join(ds::tween::Move(object->transform(), object->transform().position() + offset, duration));
  side_step_running_ = true;
  seq.SetLink(*this).OnComplete([this] {
    side_step_running_ = false;
    currentLayerItemManager = nullptr;
    Show(ControlPanel, false);
    if (uiConroller) Show(uiConroller->pnlFuel, false);
    OrderHole();
  });
}

// Loads whatever level number is stored, exactly as ReplayLevel does. Neither raises the number,
// so it must be changed before this call for a new level to appear.
void GameController::NextLevel() {
  if (LevelManager::Instance) LevelManager::Instance->LoadCurrentLevel();
}

void GameController::ReplayLevel() {
  if (LevelManager::Instance) LevelManager::Instance->LoadCurrentLevel();
}

int32_t GameController::SessionCount() {
  return ds::Service<ds::KeyValueStore>::Get().GetInt(PrefsKeyHolder::SessionCount, 0);
}

// Callers add one to SessionCount() and store the result, so the first finished run stores 1.
void GameController::SetSessionCount(int32_t count) {
  ds::Service<ds::KeyValueStore>::Get().SetInt(PrefsKeyHolder::SessionCount, count);
}
