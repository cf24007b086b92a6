// The session controller of the drilling scene: drives the drill down through the
// ground every fixed step, heats and cools it, reacts to the layers and obstacles it
// enters, and runs the life of a run (start, end, rise, reset and side step).
#pragma once

#include <cstdint>
#include <vector>

#include "core/end_reason.h"
#include "core/game_settings.h"
#include "core/layer_item_manager.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace ds {
class SceneObject;
class ParticleSystem;
class Animator;
class Renderer;
class FingerUpdateEvents;
struct Finger;
}  // namespace ds
class DrillSliderController;
class UIController;

using DrillSliderRef = ds::Ref<DrillSliderController>;

class GameController : public ds::Component {
 public:
  static inline ds::Ref<GameController> Instance;

  // motion
  ds::Ref<ds::SceneObject> drill;
  float sliderValue = 0;
  float tutorialSliderValue = 0;
  float depthVal = 0;
  float DrillerStartValue = 0;
  float FirstEnterDrillPos = 0;
  // heat
  float heatingControl = 0;
  int32_t oldHeatValue = 0;
  // ground
  ds::Ref<ds::SceneObject> currentLayer;
  ds::Ref<LayerItemManager> currentLayerItemManager;
  ds::Ref<ds::SceneObject> lastLayer;
  ds::Ref<ds::SceneObject> lastGoldgivedLayer;
  std::vector<ds::Ref<LayerItemManager>> LastObstacles;
  std::vector<int32_t> infiniteHardnessMultipliers;
  std::vector<ds::Ref<ds::Renderer>> holes;
  ds::Ref<ds::SceneObject> Masks;
  ds::Ref<ds::SceneObject> CameraTransform;
  ds::Ref<ds::SceneObject> mCamera;
  std::vector<ds::Ref<ds::SceneObject>> SideStepObjects;
  // effects
  ds::Ref<ds::ParticleSystem> particleSystem;
  ds::Ref<ds::SceneObject> OverHeatSmokesMain;
  std::vector<ds::Ref<ds::ParticleSystem>> OverHeatSmokes;
  ds::Ref<ds::Animator> TruckAnimatior;
  ds::Ref<ds::SceneObject> oil_fill, oil_blow, oil_base, OilDrops;
  // run flags
  bool isPause = false;
  bool isFinished = false;
  bool isReadyToStart = false;
  bool isGoUp = false;
  bool isSuccess = false;
  bool isStopPoint = false;
  bool isShowSuccess = true;
  bool OilReached = false;
  int32_t nextSessionNumToShowReview = 1;
  // wiring
  GameSettingsAsset GameSettings;
  DrillSliderRef DrillSliderController;
  ds::Ref<ds::FingerUpdateEvents> swipeComponent;
  ds::Ref<UIController> uiConroller;
  ds::Ref<ds::SceneObject> controller, ControlPanel, CanvasMainMenu;
  // money of this run
  float totalCollectGold = 0;

  // lifecycle
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void Inspect(ds::Inspector& out) const override;

  // input
  void SetSliderValue(float value);
  void SwipeDetect(const ds::Finger& finger);
  void CheckOverheatSmoke(float lerpValue);

  // ground
  void LayerEnter(ds::SceneObject* layer);
  void CheckLoop();
  void SetActiveMasks(bool active);
  void GoldCollect(float goldValue);
  float InfiniteHardnessMultiplier() const;
  // The level's multiplier through the live controller, or from the tuning when none.
  static float CurrentInfiniteHardnessMultiplier();

  // session
  void ReadyToStart(ds::SceneObject* layer);
  void ResumeGame();
  void EndSession(EndReason reason);
  void OpenSessionEnd(EndReason reason);
  void NextLevel();
  void ReplayLevel();
  static int32_t SessionCount();
  static void SetSessionCount(int32_t count);

  // for tests and scripts
  bool awaitingClaim() const { return awaiting_claim_; }

 private:
  // steps
  void Control();
  void DriveLayer(float s, float power);
  void DriveObstacle(float s, float power);
  void AfterMove(float s, float stepLength);
  void UpdateHeat(float s);
  void SendHeatIndex();
  void CheckOverheat();
  void Rise();
  // ground
  void DestroyObstacle(LayerItemManager& obstacle);
  void BreakLastObstacles();
  void GenerateObstaclesAtStart();
  void GenerateColumn(float x);
  void OrderHole();
  ds::SceneObject* CloneMask();
  void PayGold(int coins, int32_t amount);
  // session
  void StartDrilling();
  void LevelSuccees();
  void PlaySessionEndDrillAnimation(EndReason reason);
  ds::Routine SessionEndRoutine(EndReason reason);
  ds::Routine WaitAndShowSuccess();
  void ResetValues();
  void StopDebris();
  bool TutorialOn() const;
  bool TutorialStepOne() const;
  float DrillY() const;

  bool side_step_running_ = false;
  bool awaiting_claim_ = false;
};
