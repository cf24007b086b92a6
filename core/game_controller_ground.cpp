// The session controller and the ground: layers entered, obstacles broken and placed,
// gold paid, the ground loop, the holes and the shaft masks.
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

// ground ---------------------------------------------------------------------------

float GameController::InfiniteHardnessMultiplier() const {
  return TamberGameManager::InfiniteHardnessMultiplierAt(infiniteHardnessMultipliers, LevelManager::CurrentLevel());
}

float GameController::CurrentInfiniteHardnessMultiplier() {
  if (GameController* gc = Instance.Get()) return gc->InfiniteHardnessMultiplier();
  return Tuning().InfiniteHardnessMultiplier(LevelManager::CurrentLevel());
}

// Makes the given object the ground under the drill. Rock and gold only record where the drill
// entered; a plain layer can trigger the payout for an earlier layer and becomes the one to return
// to after an obstacle. Null is ignored and leaves the state as it was.
void GameController::LayerEnter(ds::SceneObject* layer) {
  if (!layer) return;
  currentLayer = layer;
  currentLayerItemManager = layer->GetComponent<LayerItemManager>();
  LayerItemManager* record = currentLayerItemManager.Get();
  // currentLayerItemManager is null from here on in this case, so on a ready run FixedUpdate lets
  // the drill sink until it enters something that has a record.
  if (!record) return;
  if (particleSystem) particleSystem->materialColor = record->ParticleColor;

  // Oil counts only while the run is still on; entering it after the end does not report a success
  // again.
  if (!isFinished && record->itemType == ItemType::Oil) {
    Tuning().OilReachedEvent();
    LevelSuccees();
  }
  if (layer->CompareTag("Rock") || layer->CompareTag("Gold")) {
    // DriveObstacle measures the break-through from this height. Returning here leaves lastLayer
    // on the surrounding layer, which is where the drill goes back to when the obstacle breaks.
    FirstEnterDrillPos = DrillY();
    return;
  }
  // The payout is for the layer left behind, not the one entered: going from A into B pays A's
  // goldValue and makes B the next to be paid. When no earlier layer exists there is nothing to
  // pay.
  ds::SceneObject* paying = lastGoldgivedLayer.Get();
  // The remembered layer may have been destroyed since, so its position is read only if it still
  // exists.
  const bool payingExists = paying && !paying->IsDestroyed();
  const float payingY = payingExists ? paying->transform().position().y : 0.0f;
  if (ground_rules::PayoutPasses(payingExists, isFinished, layer->transform().position().y, payingY)) {
    if (payingExists) {
      if (auto* paid = paying->GetComponent<LayerItemManager>())
        PayGold(ground_rules::kLayerPayoutCoins,
                ground_rules::GoldAmount(paid->goldValue, LevelManager::CurrentLevel(), Tuning().gold_gain_multiplier()));
    }
    // Moves on only when the payout check passes; otherwise the earlier layer stays the one to be
    // paid.
    lastGoldgivedLayer = layer;
  }
  lastLayer = layer;
  // Without the clean-up line nothing is cleared: any stand-in height could remove an
  // obstacle the drill slipped past before it breaks (and pays) on the way down.
  if (!isFinished && ObstacleGenerator::Instance && drill && CameraTransform)
    ObstacleGenerator::Instance->CheckDeleteObstacle(drill->transform().position().x,
                                                     CameraTransform->transform().position().y);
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
  // Ends in the same place as the landing coins, so the whole amount is credited at once.
  GoldCollect(static_cast<float>(amount));
}

// Breaks an obstacle with its effects, pays its gold and schedules its removal. Both DriveObstacle
// and BreakLastObstacles end here, so a rock pays the same whether it was ground through or
// slipped past.
void GameController::DestroyObstacle(LayerItemManager& obstacle) {
  if (obstacle.rockDestroyVfx) {
    obstacle.rockDestroyVfx->SetActive(true);
    if (auto* r = obstacle.rockDestroyVfx->GetComponent<ds::Renderer>()) r->SetColor(obstacle.ParticleColor);
    if (auto* burst = obstacle.rockDestroyVfx->GetComponent<ds::ParticleSystem>()) {
      burst->startColor = obstacle.ParticleColor;
      burst->Play(true);
    }
  }
  // An obstacle with a goldValue of zero breaks without calling the coin spawner.
  if (obstacle.goldValue > 0)
    PayGold(ground_rules::kObstaclePayoutCoins,
            ground_rules::GoldAmount(obstacle.goldValue, LevelManager::CurrentLevel(), Tuning().gold_gain_multiplier()));
  // The object itself stays for another 0.5 seconds, so the renderer is switched off to make the
  // rock vanish at once.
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
  // The sign of Direction.x decides the side on which the columns lie. From x0 = 0 with a side
  // step of 4 and a direction of 1 they stand at 0, 4 and 8; with -1, at 0, -4 and -8.
  const float step = GameSettings->SideStep() * GameSettings->Direction.x;
  for (int column = 0; column < 3; ++column) GenerateColumn(x0 + static_cast<float>(column) * step);
}

void GameController::CheckLoop() {
  Environment* env = EnvironmentManager::Instance ? EnvironmentManager::Instance->CurrentEnvironment.Get() : nullptr;
  if (!env || !mCamera) return;
  std::vector<float> xs;
  xs.reserve(env->LevelObjets.size());
  // Filled in step with xs and skipping the same null entries, so the index in the plan, which
  // refers to xs, picks the matching segment here.
  std::vector<ds::SceneObject*> segments;
  for (const auto& seg : env->LevelObjets)
    if (seg) {
      segments.push_back(seg.Get());
      xs.push_back(seg->transform().position().x);
    }
  const float cameraX = mCamera->transform().position().x;
  const ground_rules::LoopMove plan = ground_rules::PlanLoop(xs, cameraX, env->MoveDistance, GameSettings->Direction);
  // A plan may leave the ground where it is; obstacles are still cleared below by the distance it
  // gives.
  if (plan.moves) segments[static_cast<size_t>(plan.segment)]->transform().Translate(plan.offset);
  if (ObstacleGenerator::Instance) ObstacleGenerator::Instance->DeleteObstacles(cameraX, plan.clearDistance);
}

// Reuses the holes in turn: A, B, C becomes B, C, A, and A is moved to the drill's column. Only x
// changes, so the hole keeps its height and depth. A null entry is still sent to the back, which
// lets the next call reach the one behind it.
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
  // lossyScale is the size in the world, including any parents of the mask. Used as the local
  // scale, it gives the copy the same size as long as the copy has no scaled parent.
  copy->transform().SetLocalScale(t.lossyScale());
  // The mask may be hidden when it is copied, and the copy has to show regardless.
  copy->SetActive(true);
  return copy;
}

void GameController::SetActiveMasks(bool active) { Show(Masks, active); }

void GameController::GoldCollect(float goldValue) {
  // The cast drops any fraction, so 12.9 adds 12.
  if (uiConroller) uiConroller->AddMoney(static_cast<int32_t>(goldValue));
}
