// The JSON lines the scripts' `print` commands write, one function per kind of line.
// Only this .cpp sees the JSON library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/scripted_ad_service.h"
#include "platform/audio/audio_backend.h"
#include "platform/haptics.h"
#include "platform/headless/script_runner.h"
#include "platform/store/key_value_store.h"

namespace ds {

class SceneObject;
struct EventRecord;

// {"object":NAME,"path":...,"active":...,"activeSelf":...,"tag":...,"position":[x,y,z],
//  "components":[{"type":T,"enabled":E,"fields":{...}}]}
std::string ObjectJson(const SceneObject& object);
// {"scene":NAME,"buildIndex":N,"frame":F,"time":T}
std::string SceneJson(std::string_view name, int build_index, uint64_t frame, double time);
// {"store":{"KEY":{"type":"int","value":3},...}} in key order
std::string StoreJson(std::vector<KeyValueStore::Entry> entries);
// {"tuning":KEY,"type":T,"value":V}
std::string TuningJson(std::string_view key, const TuningReading& reading);
// {"events":[record,...]}
std::string EventsJson(const std::vector<EventRecord>& records);
// {"ads":{...}}
std::string AdsJson(const ScriptedAdService& ads);
// {"audio":{"playing":[clip,...],"plays":{clip:n,...}}}
std::string AudioJson(const RecordingAudioBackend& audio);
// {"haptics":{"total":N,"LightImpact":n,...}}
std::string HapticsJson(const RecordingHaptics& haptics);
// {"clock":"YYYY-MM-DD HH:MM:SS"}
std::string ClockJson(std::string_view text);
// {"screenshot":PATH,"written":B,"reason":...}
std::string ScreenshotJson(std::string_view path, bool written, std::string_view reason);

}  // namespace ds
