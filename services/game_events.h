// Logging an event the way every sender does: with the current level (the persisted
// "LastPlayedLevelNo", default 1, read at the moment of logging).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/analytics/event_service.h"

namespace game_events {

int32_t CurrentLevel();
int32_t SessionCount();  // persisted "session_count", default 0

void Log(std::string_view name, const ds::EventParams* params = nullptr);
void Log(std::string_view name, const ds::EventParams& params);
// Events whose level is given by the caller (the interstitial impression's decreased level).
void LogAtLevel(std::string_view name, int32_t level, const ds::EventParams* params = nullptr);
void LevelStarted();

}  // namespace game_events
