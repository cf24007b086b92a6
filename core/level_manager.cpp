/*
 * Turns the stored level number into a level record and an oil price, then loads the drilling
 * scene. Awake registers the single instance and selects the record, so the price is ready even if
 * nothing is loaded through this class. LoadCurrentLevel reports the start, selects again and
 * loads the scene.
 */
#include "core/level_manager.h"

#include "core/level_rules.h"
#include "economy/prefs_date.h"
#include "economy/prefs_key_holder.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "presentation/audio_manager.h"
#include "services/game_events.h"
#include "services/tamber_game_manager.h"

int32_t LevelManager::CurrentLevel() {
  return ds::Service<ds::KeyValueStore>::Get().GetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 1);
}

void LevelManager::SetCurrentLevel(int32_t levelNo) {
  ds::Service<ds::KeyValueStore>::Get().SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, levelNo);
}

void LevelManager::Awake() {
  // A second manager destroys itself and returns before it selects a record, leaving the first one
  // in charge.
  if (Instance && Instance.Get() != this) {
    ds::Runtime::Current().Destroy(&gameObject());
    return;
  }
  Instance = this;
  // The scene opened directly (tests, the creative menu): price the level in effect.
  SelectRecord(CurrentLevel());
}

void LevelManager::Start() {
  // Starts the first oil pump's offline earnings clock on the very first launch.
  const std::string key = PrefsKeyHolder::WithNumber(PrefsKeyHolder::MapOfflineEarningsDate, 1);
  // Written only when the key is absent; writing it on later launches would restart the clock and
  // lose the time already run.
  if (!ds::Service<ds::KeyValueStore>::Get().HasKey(key)) prefs_date::WriteNow(key);
}

void LevelManager::OnDestroy() {
  // A duplicate destroyed by Awake also passes through here, and must not clear the surviving
  // instance.
  if (Instance == this) Instance = nullptr;
}

void LevelManager::Inspect(ds::Inspector& out) const {
  out.Field("CurrentLevel", CurrentLevel());
  out.Field("currentLevel", currentLevel.LevelNo);
  out.Field("currentLevelOilPrice", currentLevelOilPrice);
}

// The record index is limited to the list but the price is not: at stored level 12 with 10
// records, the tenth record is used and the price is 12 × 200 + 200 = 2600. With no records,
// currentLevel keeps its old value and the price is still set.
void LevelManager::SelectRecord(int32_t levelNo) {
  const int index = level_rules::LevelRecordIndex(levelNo, static_cast<int>(levelItems.size()));
  if (index >= 0) {
    currentLevel = levelItems[static_cast<size_t>(index)];
  } else {
    ds::log::Error("LevelManager: no level records in the scene");
  }
  currentLevelOilPrice = level_rules::OilPrice(CurrentLevel());
}

void LevelManager::LoadCurrentLevel() {
  game_events::LevelStarted();
  TamberGameManager::Tuning().DigStartedEvent();
  SelectRecord(CurrentLevel());
  LoadLevel("Gameplay");
}

void LevelManager::LoadSelectedLevel(int32_t selectedLevelNo) {
  SelectRecord(selectedLevelNo);  // the oil price still follows the persisted level
  LoadLevel("Gameplay");
}

void LevelManager::LoadLevel(std::string_view levelName) {
  if (auto* audio = ds::AudioManager::Find()) audio->Play("device_working", 0.1f);
  ds::Runtime::Current().LoadScene(levelName);
}
