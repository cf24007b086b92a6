// The coin burst of the drilling scene: the gold of a passed layer or a broken obstacle
// appears as a group of coins in one of two areas; they rest a moment, then fly to the
// money label. The first coin of a group carries the group's whole value and pays it
// into the run's collected money on arrival; the rest are for show.
//
// Scene contract: the coin template, the two spawn areas, and objects named
// "MoneyManager" (its money label is the target) and "GameController".
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/text.h"

class GameController;

class CollactableSpawnManager : public ds::Component {
 public:
  static inline ds::Ref<CollactableSpawnManager> Instance;

  // set with the scene
  ds::Ref<ds::SceneObject> collectablePrefab;
  std::vector<ds::Ref<ds::Collider2D>> GoldSpawnPoints;  // the first two are used
  // found when the component first becomes active
  ds::Ref<ds::Text> txtCoins;
  ds::Ref<GameController> gameController;

  // Called for every coin that lands, with the value it carried, after the session
  // controller was paid (HUD effects, tests).
  std::function<void(int value)> onCoinArrived;

  // lifecycle
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  // Starts `count` coins that together carry `goldValue`; nothing when count <= 0.
  void CreateRandom(int count, int goldValue);

 private:
  ds::Routine CoinFlight(ds::Ref<ds::SceneObject> coin, int value);
  ds::Vec2 RandomPointInArea(const ds::Collider2D& area) const;
  bool FlightTarget(const ds::Transform& coin, ds::Vec3& out) const;
  void Land(ds::Ref<ds::SceneObject> coin, int value);
};
