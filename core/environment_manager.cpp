/*
 * Shows one ground theme for a level and serves depths and layer hardness across the themes. Awake
 * caches each theme's depth, then activates the theme for the current level. Total start distances
 * are computed from that cache, so they need Awake to have run first. Hardness is written into
 * hidden themes as well as the shown one.
 */
#include "core/environment_manager.h"

#include "core/level_manager.h"
#include "core/level_rules.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "services/tamber_game_manager.h"

void EnvironmentManager::Awake() {
  Instance = this;
  depths_.clear();
  // A null entry still adds a depth of 0, so depths_ keeps the same indices as Environments.
  for (const auto& env : Environments) depths_.push_back(env ? env->DistanceBetweenStartAndEnd() : 0.0f);
  SetEnvironment(LevelManager::CurrentLevel() - 1);
}

void EnvironmentManager::OnDestroy() {
  // Another manager may have taken over Instance by now; its registration must survive this one's
  // destruction.
  if (Instance == this) Instance = nullptr;
}

void EnvironmentManager::Inspect(ds::Inspector& out) const {
  out.Field("environments", static_cast<int>(Environments.size()));
  out.Field("CurrentEnvironment", CurrentEnvironment ? std::string_view(CurrentEnvironment->name()) : "");
}

void EnvironmentManager::SetEnvironment(int level) {
  const int32_t change = TamberGameManager::Tuning().enviroment_change_per_level();
  if (change < 1)
    ds::log::Warn("EnvironmentManager: \"enviroment_change_per_level\" = {} is below 1; using 1", change);
  const int index = level_rules::EnvironmentIndex(level, change, static_cast<int>(Environments.size()));
  // Returning here leaves CurrentEnvironment and the active objects as they were.
  if (index < 0) {
    ds::log::Error("EnvironmentManager: no environments in the scene");
    return;
  }
  // Only the current theme is shown.
  for (size_t i = 0; i < Environments.size(); ++i)
    if (Environments[i]) Environments[i]->gameObject().SetActive(static_cast<int>(i) == index);
  CurrentEnvironment = Environments[static_cast<size_t>(index)];
}

float EnvironmentManager::GetTotalStartDistance(int level) const {
  return level_rules::TotalStartDistance(depths_, level);
}

void EnvironmentManager::SetLevelLayerHardnesses(std::span<const int32_t> list, float multiplier) {
  bool warned = false;
  for (const auto& ref : Environments) {
    Environment* env = ref.Get();
    if (!env) continue;
    for (size_t j = 0; j < env->Level1Layers.size(); ++j) {
      // Warns once per call: with 3 entries and 5 layers, at j = 3, then not for j = 4 or later
      // themes.
      if (j >= list.size() && !warned) {
        ds::log::Warn("EnvironmentManager: \"layer_hardness_list\" has {} entries for {} layers; the deeper layers "
                      "take the last entry",
                      list.size(), env->Level1Layers.size());
        warned = true;
      }
      const float h = level_rules::LayerHardness(list, j, multiplier);
      for (auto* column : {&env->Level1Layers, &env->Level1Layers2, &env->Level1Layers3, &env->Level1Layers4}) {
        // Columns shorter than Level1Layers and null slots are skipped.
        if (j < column->size() && (*column)[j]) (*column)[j]->Hardness = h;
      }
    }
  }
}
