/*
 * Attaches a level to events and passes them to the event service. Both Log forms read the stored
 * level on each call and go through LogAtLevel; LevelStarted calls the service directly.
 */
#include "services/game_events.h"

#include "economy/prefs_key_holder.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"

namespace game_events {

int32_t CurrentLevel() {
  // With nothing stored yet, the level is 1.
  return ds::Service<ds::KeyValueStore>::Get().GetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 1);
}

int32_t SessionCount() { return ds::Service<ds::KeyValueStore>::Get().GetInt(PrefsKeyHolder::SessionCount, 0); }

void Log(std::string_view name, const ds::EventParams* params) { LogAtLevel(name, CurrentLevel(), params); }
// Lets callers pass params without taking an address; no copy is made here.
void Log(std::string_view name, const ds::EventParams& params) { LogAtLevel(name, CurrentLevel(), &params); }

void LogAtLevel(std::string_view name, int32_t level, const ds::EventParams* params) {
  ds::Service<ds::EventService>::Get().LogEvent(name, level, params);
}

void LevelStarted() { ds::Service<ds::EventService>::Get().LevelStarted(CurrentLevel()); }

}  // namespace game_events
