/*
 * Fills layers with randomly chosen obstacles and removes them once they are passed.
 * GenerateObstacles gets a template from GetObstacleWithProbability, copies it under this object
 * and records the copy in CurrentObstacles. CheckDeleteObstacle and DeleteObstacles walk that same
 * list with different position tests from ground_rules, so an obstacle that is not recorded there
 * is never cleaned up by them.
 */
#include "core/obstacle_generator.h"

#include <array>

#include "core/ground_rules.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "services/tamber_game_manager.h"

void ObstacleGenerator::Awake() {
  Instance = this;
  if (ResetButton) ResetButton->SetActive(TamberGameManager::Tuning().show_reset());
}

void ObstacleGenerator::OnDestroy() {
  // Awake takes over Instance without a check, so an old generator destroyed after a new one woke
  // must leave the newer reference alone.
  if (Instance == this) Instance = nullptr;
}

void ObstacleGenerator::Inspect(ds::Inspector& out) const {
  out.Field("kinds", static_cast<int>(ObstacleInfos.size()));
  int live = 0;
  // Entries whose obstacle is gone stay in the list until the next clean-up, so only live
  // references are counted.
  for (const auto& o : CurrentObstacles) live += o ? 1 : 0;
  out.Field("CurrentObstacles", live);
}

void ObstacleGenerator::GenerateObstacles(const std::vector<ds::Ref<LayerInfo>>& layers, float x) {
  // The first layer supplies the z for every obstacle, so without it nothing is generated at all.
  if (layers.empty() || !layers.front()) return;
  const float z0 = layers.front()->transform().position().z;
  ds::Random& random = ds::Random::Shared();
  for (const auto& ref : layers) {
    LayerInfo* layer = ref.Get();
    if (!layer || !layer->Collider2D) continue;
    const ds::Bounds b = layer->Collider2D->bounds();
    const int n = layer->ObstacleCount;
    for (int j = 0; j < n; ++j) {
      LayerItemManager* chosen = GetObstacleWithProbability(*layer);
      // A skipped obstacle leaves a gap: j still advances and n is unchanged, so the others keep
      // their places in the layer.
      if (!chosen) continue;
      ds::SceneObject* copy = ds::Runtime::Current().Instantiate(chosen->gameObject(), &gameObject());
      copy->SetActive(true);  // templates are kept inactive
      const float u = random.Range(ground_rules::kObstacleJitterMin, ground_rules::kObstacleJitterMax);
      copy->transform().SetPosition({x, ground_rules::ObstacleY(b.center.y, b.extents.y, n, j, u), z0});
      CurrentObstacles.emplace_back(copy->GetComponent<LayerItemManager>());
    }
  }
}

// Picks a kind by the layer's chances, then one of that kind's templates at random. It returns the
// template itself, not a copy, or null when there is nothing to place.
LayerItemManager* ObstacleGenerator::GetObstacleWithProbability(const LayerInfo& layer) {
  if (ObstacleInfos.empty()) {
    ds::log::Warn("ObstacleGenerator: no obstacle kinds configured; layer \"{}\" gets none", layer.name());
    return nullptr;
  }
  // Five kinds exist; a longer list in content still works through the slow path.
  std::array<int32_t, 16> small{};
  // Declared outside the branch because percentages may point into it and is still read when the
  // kind is chosen.
  std::vector<int32_t> large;
  std::span<int32_t> percentages;
  if (ObstacleInfos.size() <= small.size()) {
    percentages = std::span<int32_t>(small.data(), ObstacleInfos.size());
  } else {
    large.resize(ObstacleInfos.size());
    percentages = large;
  }
  for (size_t i = 0; i < ObstacleInfos.size(); ++i)
    percentages[i] = ground_rules::LayerProbability(layer.ProbabilityInfos, ObstacleInfos[i].Type);

  const float r = ds::Random::Shared().Range(0.0f, 100.0f);
  // The index applies to ObstacleInfos because percentages was filled in the same order. It cannot
  // be -1 here, as an empty list has already returned.
  ObstacleInfo& kind = ObstacleInfos[static_cast<size_t>(ground_rules::ChooseKindIndex(percentages, r))];
  if (kind.Obstacles.empty()) {
    ds::log::Warn("ObstacleGenerator: kind {} has no templates; skipped in layer \"{}\"", ObstacleTypeName(kind.Type),
                  layer.name());
    return nullptr;
  }
  const int index = ds::Random::Shared().Range(0, static_cast<int>(kind.Obstacles.size()));
  LayerItemManager* chosen = kind.Obstacles[static_cast<size_t>(index)].Get();
  if (!chosen) {
    ds::log::Warn("ObstacleGenerator: a template of kind {} is gone; skipped", ObstacleTypeName(kind.Type));
    return nullptr;
  }
  // Rocks get their kind's tuned hardness at the level's scale; without it they would
  // carry hardness 0 and grind at the ceiling speed whatever the tuning says.
  kind.Hardness = kind.GetRemoteHardness();
  // The hardness is set on the template before GenerateObstacles instantiates it, so the tuned
  // value is in place when the copy is made.
  chosen->Hardness = kind.Hardness;
  return chosen;
}

namespace {

// Destroys and forgets the tracked obstacles `cleared` picks by their position, and forgets
// the ones already gone.
template <typename Cleared>
void DestroyObstaclesWhere(std::vector<ds::Ref<LayerItemManager>>& obstacles, Cleared cleared) {
  // Runs from the back so that erasing an entry only shifts ones already visited; going forward,
  // the entry after each erased one would be skipped.
  for (size_t i = obstacles.size(); i-- > 0;) {
    LayerItemManager* obstacle = obstacles[i].Get();
    const bool gone = !obstacle || obstacle->gameObject().IsDestroyed();
    // The gone test comes first because the position can only be read from an obstacle that still
    // exists.
    if (!gone && !cleared(obstacle->transform().position())) continue;
    if (!gone) ds::Runtime::Current().Destroy(&obstacle->gameObject());
    obstacles.erase(obstacles.begin() + static_cast<ptrdiff_t>(i));
  }
}

}  // namespace

// Clears the drill's own column: with the drill at x = 0, an obstacle above currentY goes at x =
// 0.1 and stays at x = 0.3.
void ObstacleGenerator::CheckDeleteObstacle(float x, float currentY) {
  DestroyObstaclesWhere(CurrentObstacles, [&](ds::Vec3 p) {
    return ground_rules::ClearedInDrillColumn(p.x, p.y, x, currentY);
  });
}

// Clears only towards greater x: with x = 0 and maxDistance = 20, an obstacle at 25 goes while
// those at 15 and -25 stay.
void ObstacleGenerator::DeleteObstacles(float x, float maxDistance) {
  DestroyObstaclesWhere(CurrentObstacles, [&](ds::Vec3 p) { return ground_rules::ClearedBehind(p.x, x, maxDistance); });
}
