// Keeps the level number (persisted) and loads the drilling scene for it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/level_item.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class LevelManager : public ds::Component {
 public:
  static inline ds::Ref<LevelManager> Instance;

  std::vector<LevelItem> levelItems;
  LevelItem currentLevel;
  int32_t currentLevelOilPrice = 400;

  // The persisted "LastPlayedLevelNo" (1 when absent), read anew every time.
  static int32_t CurrentLevel();
  static void SetCurrentLevel(int32_t levelNo);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  void LoadCurrentLevel();
  void LoadSelectedLevel(int32_t selectedLevelNo);
  void LoadLevel(std::string_view levelName);
  void NextLevel() { LoadCurrentLevel(); }
  void ReplayLevel() { LoadCurrentLevel(); }
  // Publisher level hooks; nothing to do in this game.
  void LevelStart() {}
  void LevelSuccess() {}
  void LevelFail() {}

  // The record and oil price of the level in effect, without loading (scene start-up).
  void SelectRecord(int32_t levelNo);
};
