#include "core/game_controller.h"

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


namespace {

const TamberGameManager& Tuning() { return TamberGameManager::Tuning(); }

// Every sound call looks the sound player up first; without one the sound is skipped.
void PlaySound(std::string_view clip, float volume) {
  if (auto* audio = ds::AudioManager::Find()) audio->Play(clip, volume);
}

void StopSound(std::string_view clip) {
  if (auto* audio = ds::AudioManager::Find()) audio->Stop(clip);
}

void Show(const ds::Ref<ds::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const ds::Ref<ds::SceneObject>& object) { return object && object->activeSelf(); }

// The world box of the 3D box on an obstacle (its break-through height).
float ObstacleHeight(ds::SceneObject& obstacle) {
  if (auto* box = obstacle.GetComponent<ds::BoxCollider>()) return box->bounds().Size().y;
  return 0;
}

}  // namespace

// lifecycle ------------------------------------------------------------------------

void GameController::Awake() {
  Instance = this;
  if (!mCamera) mCamera = ds::Runtime::Current().FindWithTag("MainCamera");
  if (!GameSettings) GameSettings = std::make_shared<::GameSettings>();
  LastObstacles.reserve(16);
  const std::vector<int32_t> hardness = Tuning().GetHardnessList();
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
  isReadyToStart = false;
  GenerateObstaclesAtStart();
  if (VibrationsManager::Instance) VibrationsManager::Instance->PlayPowerOff();
  nextSessionNumToShowReview = SessionCount() + Tuning().show_rate_pop_up_every_session_count();
}

void GameController::OnDestroy() {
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
        isShowSuccess = false;
      }
    } else {
      Rise();
    }
  }
  if (isFinished) return;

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
  Control();
}

void GameController::Rise() {
  if (drill) drill->transform().Translate({0, GameSettings->GoUpSpeed() * ds::Time().fixedDeltaTime, 0});
}

void GameController::Control() {
  if (ProgressManager::Instance && EnvironmentManager::Instance && EnvironmentManager::Instance->CurrentEnvironment)
    ProgressManager::Instance->SetProgress(DrillerStartValue,
                                           EnvironmentManager::Instance->CurrentEnvironment->DrillerEndValue, DrillY());

  if (TutorialStepOne()) {
    if (sliderValue < tutorialSliderValue) return;
    tutorialSliderValue = sliderValue;
  }

  const float s = sliderValue;
  if (s > 0) {
    // With input but nothing under the drill, nothing moves and nothing changes.
    LayerItemManager* record = currentLayerItemManager.Get();
    if (!record) return;
    if (DrillerStartValue == 0) DrillerStartValue = DrillY();
    PlaySound("drill_turning", s);
    PlaySound("soil_drilling", s);
    if (ds::ParticleSystem* debris = particleSystem.Get()) {
      if (debris->isStopped())
        debris->Play(true);
      else if (debris->time() > 0.185f)
        debris->Play(true);
    }
    if (!isPause) {
      const float power = Tuning().drillPower();
      if (record->IsObstacle())
        DriveObstacle(s, power);
      else
        DriveLayer(s, power);
    }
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
  const float limit = Tuning().coldLimit();
  CheckOverheatSmoke(ds::mathf::InverseLerp(0, limit, heatingControl));
  CheckOverheat();
}

void GameController::DriveObstacle(float s, float power) {
  LayerItemManager& record = *currentLayerItemManager;
  if (VibrationsManager::Instance) VibrationsManager::Instance->Rock = true;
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
  if (!obstacle || currentLayerItemManager.Get() != &record) return;
  if (!drill_rules::BreaksThrough(ObstacleHeight(*obstacle), FirstEnterDrillPos, DrillY())) return;
  LastObstacles.erase(std::remove(LastObstacles.begin(), LastObstacles.end(), ds::Ref<LayerItemManager>(&record)),
                      LastObstacles.end());
  if (!obstacle->IsDestroyed()) {
    PlaySound("gold_picking", 0.1f);
    DestroyObstacle(record);
    LayerEnter(lastLayer.Get());
  }
}

void GameController::DriveLayer(float s, float power) {
  LayerItemManager& record = *currentLayerItemManager;
  if (VibrationsManager::Instance) VibrationsManager::Instance->Rock = false;
  BreakLastObstacles();
  if (particleSystem) particleSystem->maxParticles = ds::mathf::Truncate(s * 35.0f);

  const auto& t = Tuning();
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
    LastObstacles.pop_back();
    if (LayerItemManager* obstacle = last.Get(); obstacle && !obstacle->gameObject().IsDestroyed())
      DestroyObstacle(*obstacle);
  }
}

void GameController::AfterMove(float s, float stepLength) {
  if (FuelManager::Instance) FuelManager::Instance->FuelUsed(s * Tuning().fuel_multiplier());
  depthVal += stepLength;
  if (uiConroller && uiConroller->txtDepth) {
    // Formatted in place: the label's buffer is reused, nothing is allocated per step.
    char buffer[32];
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "{} ft", drill_rules::DepthFeet(depthVal));
    uiConroller->txtDepth->text.assign(buffer, std::min(end.size, sizeof buffer));
  }
}

void GameController::UpdateHeat(float s) {
  const auto& t = Tuning();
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
  if (idx == oldHeatValue) return;
  oldHeatValue = idx;
  if (uiConroller) uiConroller->SetHeatIndicators(idx);
}

void GameController::CheckOverheat() {
  if (!drill_rules::Overheated(heatingControl, Tuning().coldLimit())) return;
  isPause = true;
  if (TutorialOn()) return;  // the tutorial takes over
  if (Tuning().drill_broke_show_reward_ad()) {
    if (uiConroller && !IsShown(uiConroller->pnlBrokenDrillContinue))
      uiConroller->ShowDrillBrokenUI(totalCollectGold, depthVal, EndReason::Overheat);
    return;
  }
  EndSession(EndReason::Overheat);
}

void GameController::CheckOverheatSmoke(float f) {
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
  if (auto v = drill_rules::SwipeInput(finger.scaledDelta.x, Tuning().MaxDelta(), sliderValue)) SetSliderValue(*v);
}

// frame ----------------------------------------------------------------------------

void GameController::Update() {
  // TODO(hud): the result panel's claim and the tap-to-start screen come with the HUD;
  // until then a tap after the run pays the run's money and starts the next one.
  if (awaiting_claim_ && !side_step_running_ && !isGoUp && ds::GameInput().GetPointerDown()) {
    awaiting_claim_ = false;
    if (uiConroller) uiConroller->TemporaryClaim();
  }
}

// ground ---------------------------------------------------------------------------

float GameController::InfiniteHardnessMultiplier() const {
  return TamberGameManager::InfiniteHardnessMultiplierAt(infiniteHardnessMultipliers, LevelManager::CurrentLevel());
}

float GameController::CurrentInfiniteHardnessMultiplier() {
  if (GameController* gc = Instance.Get()) return gc->InfiniteHardnessMultiplier();
  return Tuning().InfiniteHardnessMultiplier(LevelManager::CurrentLevel());
}

void GameController::LayerEnter(ds::SceneObject* layer) {
  if (!layer) return;
  currentLayer = layer;
  currentLayerItemManager = layer->GetComponent<LayerItemManager>();
  LayerItemManager* record = currentLayerItemManager.Get();
  if (!record) return;
  if (particleSystem) particleSystem->materialColor = record->ParticleColor;

  if (!isFinished && record->itemType == ItemType::Oil) {
    Tuning().OilReachedEvent();
    LevelSuccees();
  }
  if (layer->CompareTag("Rock") || layer->CompareTag("Gold")) {
    FirstEnterDrillPos = DrillY();
    return;
  }
  ds::SceneObject* paying = lastGoldgivedLayer.Get();
  const bool payingExists = paying && !paying->IsDestroyed();
  const float payingY = payingExists ? paying->transform().position().y : 0.0f;
  if (ground_rules::PayoutPasses(payingExists, isFinished, layer->transform().position().y, payingY)) {
    if (payingExists) {
      if (auto* paid = paying->GetComponent<LayerItemManager>())
        PayGold(ground_rules::kLayerPayoutCoins,
                ground_rules::GoldAmount(paid->goldValue, LevelManager::CurrentLevel(), Tuning().gold_gain_multiplier()));
    }
    lastGoldgivedLayer = layer;
  }
  lastLayer = layer;
  if (!isFinished && ObstacleGenerator::Instance && drill) {
    const float cameraY = CameraTransform ? CameraTransform->transform().position().y : DrillY();
    ObstacleGenerator::Instance->CheckDeleteObstacle(drill->transform().position().x, cameraY);
  }
}

void GameController::PayGold(int coins, int32_t amount) {
  // The coins fly to the money label and pay through GoldCollect as they land.
  ds::SceneObject* holder = ds::Runtime::Current().Find("CollactableSpawnManager");
  auto* spawner = holder ? holder->GetComponent<CollactableSpawnManager>() : nullptr;
  if (spawner) {
    spawner->CreateRandom(coins, amount);
    return;
  }
  ds::log::Warn("GameController: no \"CollactableSpawnManager\" in the scene; {} gold paid without coins", amount);
  GoldCollect(static_cast<float>(amount));
}

void GameController::DestroyObstacle(LayerItemManager& obstacle) {
  if (obstacle.rockDestroyVfx) {
    obstacle.rockDestroyVfx->SetActive(true);
    if (auto* r = obstacle.rockDestroyVfx->GetComponent<ds::Renderer>()) r->SetColor(obstacle.ParticleColor);
    if (auto* burst = obstacle.rockDestroyVfx->GetComponent<ds::ParticleSystem>()) {
      burst->startColor = obstacle.ParticleColor;
      burst->Play(true);
    }
  }
  if (obstacle.goldValue > 0)
    PayGold(ground_rules::kObstaclePayoutCoins,
            ground_rules::GoldAmount(obstacle.goldValue, LevelManager::CurrentLevel(), Tuning().gold_gain_multiplier()));
  if (auto* r = obstacle.gameObject().GetComponent<ds::Renderer>()) r->SetEnabled(false);
  if (obstacle.rockCrackVfx) obstacle.rockCrackVfx->SetActive(false);
  ds::Runtime::Current().Destroy(&obstacle.gameObject(), 0.5f);
}

void GameController::GenerateColumn(float x) {
  if (!ObstacleGenerator::Instance || !EnvironmentManager::Instance || !EnvironmentManager::Instance->CurrentEnvironment)
    return;
  ObstacleGenerator::Instance->GenerateObstacles(EnvironmentManager::Instance->CurrentEnvironment->LayerInfos, x);
}

void GameController::GenerateObstaclesAtStart() {
  const float x0 = SceneVfxManager::Instance ? SceneVfxManager::Instance->CurrentDrillX() : 0.0f;
  const float step = GameSettings->SideStep() * GameSettings->Direction.x;
  for (int column = 0; column < 3; ++column) GenerateColumn(x0 + static_cast<float>(column) * step);
}

void GameController::CheckLoop() {
  Environment* env = EnvironmentManager::Instance ? EnvironmentManager::Instance->CurrentEnvironment.Get() : nullptr;
  if (!env || !mCamera) return;
  std::vector<float> xs;
  xs.reserve(env->LevelObjets.size());
  std::vector<ds::SceneObject*> segments;
  for (const auto& seg : env->LevelObjets)
    if (seg) {
      segments.push_back(seg.Get());
      xs.push_back(seg->transform().position().x);
    }
  const float cameraX = mCamera->transform().position().x;
  const ground_rules::LoopMove plan = ground_rules::PlanLoop(xs, cameraX, env->MoveDistance, GameSettings->Direction);
  if (plan.moves) segments[static_cast<size_t>(plan.segment)]->transform().Translate(plan.offset);
  if (ObstacleGenerator::Instance) ObstacleGenerator::Instance->DeleteObstacles(cameraX, plan.clearDistance);
}

void GameController::OrderHole() {
  if (holes.empty()) return;
  ds::Ref<ds::Renderer> first = holes.front();
  holes.erase(holes.begin());
  holes.push_back(first);
  if (!first) return;
  ds::Transform& t = first->transform();
  ds::Vec3 p = t.position();
  p.x = SceneVfxManager::Instance ? SceneVfxManager::Instance->CurrentDrillX() : p.x;
  t.SetPosition(p);
}

ds::SceneObject* GameController::CloneMask() {
  if (!Masks) return nullptr;
  ds::Transform& t = Masks->transform();
  // The copy stays at the finished column; its shaft is frozen by being a copy.
  ds::SceneObject* copy = ds::Runtime::Current().Instantiate(*Masks, t.position(), t.rotation());
  copy->transform().SetLocalScale(t.lossyScale());
  copy->SetActive(true);
  return copy;
}

void GameController::SetActiveMasks(bool active) { Show(Masks, active); }

void GameController::GoldCollect(float goldValue) {
  if (uiConroller) uiConroller->AddMoney(static_cast<int32_t>(goldValue));
}

// session --------------------------------------------------------------------------
// TODO(session-lifecycle): the rate-us prompt, the interstitial, the result panel, the
// main menu and the cross-promotion come with the session-lifecycle and HUD work. Until
// then a run starts as soon as the scene is up, ends at overheat, empty tank or the oil,
// and a tap afterwards pays the run and starts the next one (see Update).

void GameController::ReadyToStart(ds::SceneObject*) {
  StopDebris();
  isReadyToStart = true;
}

void GameController::ResumeGame() {
  Show(OilDrops, false);  // the empty tank's drops belong to the run that ran dry
  Show(CanvasMainMenu, false);
  Show(ControlPanel, false);
  if (uiConroller) Show(uiConroller->pnlFuel, true);
  StartDrilling();
  if (FuelManager::Instance) FuelManager::Instance->ResetFuel();
  isReadyToStart = true;
  isFinished = false;
  if (uiConroller && !uiConroller->isCollectPanelVisible) Show(uiConroller->CollectedPanel, true);
}

void GameController::StartDrilling() {
  Tuning().DigStartedEvent();
  isReadyToStart = true;
  StopDebris();
}

void GameController::StopDebris() {
  if (particleSystem) particleSystem->Stop(true, ds::ParticleStopBehavior::StopEmittingAndClear);
}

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
  GenerateColumn(x + GameSettings->SideStep() * 3.0f * GameSettings->Direction.x);
  if (DrillSliderController) DrillSliderController->MouseHold = false;
  OpenSessionEnd(reason);
  PlaySessionEndDrillAnimation(reason);
}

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
  if (uiConroller) uiConroller->UpdateEndUI(totalCollectGold);
  co_await ds::WaitForSeconds{Tuning().WaitAfterSessionEnd()};
  if (FuelManager::Instance) FuelManager::Instance->CloseFuelPanel();
  totalCollectGold = 0;
  awaiting_claim_ = !TutorialOn();
}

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
  if (ds::SceneObject* copy = CloneMask(); copy && !copy->children().empty()) {
    if (auto* r = copy->children().front()->GetComponent<ds::Renderer>()) r->SetEnabled(true);
  }
  Tuning().LevelCompleted();
}

ds::Routine GameController::WaitAndShowSuccess() {
  if (oil_base && EnvironmentManager::Instance && EnvironmentManager::Instance->CurrentEnvironment)
    oil_base->transform().SetLocalPosition(EnvironmentManager::Instance->CurrentEnvironment->EnvironmentOilBasePosition);
  Show(oil_base, true);
  Show(oil_blow, true);
  co_await ds::WaitForSeconds{2.5f};
  if (uiConroller) Show(uiConroller->txtOilReach, false);
  OpenSessionEnd(EndReason::LevelClear);
}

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

void GameController::NextLevel() {
  if (LevelManager::Instance) LevelManager::Instance->LoadCurrentLevel();
}

void GameController::ReplayLevel() {
  if (LevelManager::Instance) LevelManager::Instance->LoadCurrentLevel();
}

int32_t GameController::SessionCount() {
  return ds::Service<ds::KeyValueStore>::Get().GetInt(PrefsKeyHolder::SessionCount, 0);
}

void GameController::SetSessionCount(int32_t count) {
  ds::Service<ds::KeyValueStore>::Get().SetInt(PrefsKeyHolder::SessionCount, count);
}
