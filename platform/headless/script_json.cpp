/*
 * Builds the JSON text that scripts print, each function filling a tree and dumping it as one
 * line. The ordered JSON type keeps keys in the order they are inserted, so the order of the
 * assignments is the order of the output. ObjectJson collects component fields by passing a
 * JsonInspector to each component's Inspect. Lists whose order could vary are sorted first, which
 * keeps the lines comparable between runs.
 */
#include "platform/headless/script_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/analytics/event_service.h"
#include "platform/component.h"
#include "platform/headless/script_line.h"
#include "platform/inspector.h"
#include "platform/scene_object.h"

namespace ds {
namespace {

using Json = nlohmann::ordered_json;

// Values arrive as floats widened to double; print the short form the float stands for
// (0.05, not 0.05000000074505806), so output stays readable and comparable.
double ShortNumber(double value) {
  float as_float = static_cast<float>(value);
  // Only a double that a float holds exactly is shortened: the widened 0.05f prints as "0.05" and
  // is read back as the double nearest to that. A true double 0.05 fails the test and is returned
  // as it came.
  if (static_cast<double>(as_float) == value) return std::strtod(fmt::format("{}", as_float).c_str(), nullptr);
  return value;
}

Json Vec3Json(Vec3 v) { return Json::array({ShortNumber(v.x), ShortNumber(v.y), ShortNumber(v.z)}); }

// Collects a component's fields into a JSON object owned by the caller, which must outlive the
// inspector. A name reported twice keeps its first place but takes the later value.
class JsonInspector final : public Inspector {
 public:
  explicit JsonInspector(Json& fields) : fields_(fields) {}
  void Field(std::string_view name, bool value) override { fields_[std::string(name)] = value; }
  void Field(std::string_view name, int64_t value) override { fields_[std::string(name)] = value; }
  void Field(std::string_view name, double value) override { fields_[std::string(name)] = ShortNumber(value); }
  void Field(std::string_view name, std::string_view value) override { fields_[std::string(name)] = std::string(value); }
  void Field(std::string_view name, Vec3 value) override { fields_[std::string(name)] = Vec3Json(value); }

 private:
  Json& fields_;
};

std::string PathOf(const SceneObject& object) {
  std::string path = object.name();
  // Parents are put in front while walking up: for C under B under A the path grows from "C" to
  // "B/C" to "A/B/C".
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

std::string ObjectJson(const SceneObject& object) {
  Json j;
  j["object"] = object.name();
  j["path"] = PathOf(object);
  j["active"] = object.activeInHierarchy();
  j["activeSelf"] = object.activeSelf();
  j["tag"] = object.tag();
  j["position"] = Vec3Json(object.transform().position());
  Json components = Json::array();
  for (const auto& component : object.components()) {
    Json c;
    c["type"] = std::string(component->TypeName());
    c["enabled"] = component->enabled();
    // Made an object from the start, so a component that reports no fields prints {} and not null.
    Json fields = Json::object();
    JsonInspector inspector(fields);
    component->Inspect(inspector);
    // Moved only after Inspect has returned, because the inspector writes through a reference to
    // fields.
    c["fields"] = std::move(fields);
    components.push_back(std::move(c));
  }
  j["components"] = std::move(components);
  return j.dump();
}

std::string SceneJson(std::string_view name, int build_index, uint64_t frame, double time) {
  Json j;
  j["scene"] = std::string(name);
  j["buildIndex"] = build_index;
  j["frame"] = frame;
  // Keeps six decimals, which hides the noise of summed frame times: 0.30000000000000004 prints as
  // 0.3.
  j["time"] = std::round(time * 1e6) / 1e6;
  return j.dump();
}

std::string StoreJson(std::vector<KeyValueStore::Entry> entries) {
  // The entries were passed by value, so sorting leaves the caller's list alone.
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.key < b.key; });
  Json store = Json::object();
  for (const auto& e : entries) {
    Json value;
    value["type"] = e.type;
    int64_t whole = 0;
    double number = 0;
    // A value that does not parse as its stated type falls through to the last branch and is
    // printed as text: an "int" holding "12x" gives "12x".
    if (e.type == "int" && ParseWholeInt(e.value, whole))
      value["value"] = whole;
    else if (e.type == "float" && ParseWholeNumber(e.value, number))
      value["value"] = ShortNumber(number);
    else
      value["value"] = e.value;
    store[e.key] = std::move(value);
  }
  Json j;
  j["store"] = std::move(store);
  return j.dump();
}

std::string TuningJson(std::string_view key, const TuningReading& reading) {
  Json j;
  j["tuning"] = std::string(key);
  j["type"] = reading.type;
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // Floats alone need shortening; the other alternatives go in with their own JSON type.
        if constexpr (std::is_same_v<V, float>)
          j["value"] = ShortNumber(v);
        else
          j["value"] = v;
      },
      reading.value);
  return j.dump();
}

std::string EventsJson(const std::vector<EventRecord>& records) {
  Json list = Json::array();
  for (const EventRecord& record : records) {
    // Parsing nests the record as JSON instead of quoting it as a string. The false turns
    // exceptions off, so bad text gives a discarded value that can be tested.
    Json parsed = Json::parse(record.ToJson(), nullptr, false);
    if (parsed.is_discarded()) parsed = record.ToJson();  // keep the text rather than drop the record
    list.push_back(std::move(parsed));
  }
  Json j;
  j["events"] = std::move(list);
  return j.dump();
}

std::string AdsJson(const ScriptedAdService& ads) {
  const ScriptedAdService::Counts& c = ads.counts();
  Json a;
  a["initialized"] = ads.initialized();
  a["rewardedReady"] = ads.IsRewardedReady();
  a["interstitialReady"] = ads.IsInterstitialReady();
  a["nextRewardedResult"] = std::string(RewardedAdResultName(ads.nextRewardedResult()));
  a["rewardedShown"] = c.rewardedShown;
  a["interstitialsShown"] = c.interstitialsShown;
  a["bannerLoads"] = c.bannerLoads;
  a["bannerVisible"] = c.bannerVisible;
  a["crossPromoVisible"] = c.crossPromoVisible;
  Json j;
  j["ads"] = std::move(a);
  return j.dump();
}

std::string AudioJson(const RecordingAudioBackend& audio) {
  std::vector<std::string> playing = audio.Playing();
  std::sort(playing.begin(), playing.end());
  std::map<std::string, int> plays;
  // Stops and other kinds of event are left out, so a clip started twice and stopped once counts
  // 2. The map puts the clips in name order.
  for (const auto& e : audio.events())
    if (e.kind == RecordingAudioBackend::Event::Kind::Play) ++plays[e.clip];
  Json a;
  a["playing"] = playing;
  // An explicit object, so that no plays at all print as {} and not null.
  Json counts = Json::object();
  for (const auto& [clip, n] : plays) counts[clip] = n;
  a["plays"] = std::move(counts);
  Json j;
  j["audio"] = std::move(a);
  return j.dump();
}

std::string HapticsJson(const RecordingHaptics& haptics) {
  Json h;
  h["total"] = haptics.TotalCount();
  for (size_t i = 0; i < kHapticPatternCount; ++i) {
    // The cast needs the enum values to run from 0 without gaps. A new pattern needs
    // kHapticPatternCount raised and its own case in HapticPatternName, since patterns without one
    // would share the key "Unknown".
    auto pattern = static_cast<HapticPattern>(i);
    h[std::string(HapticPatternName(pattern))] = haptics.Count(pattern);
  }
  Json j;
  j["haptics"] = std::move(h);
  return j.dump();
}

std::string ClockJson(std::string_view text) {
  Json j;
  j["clock"] = std::string(text);
  return j.dump();
}

std::string ScreenshotJson(std::string_view path, bool written, std::string_view reason) {
  Json j;
  j["screenshot"] = std::string(path);
  j["written"] = written;
  if (!written) j["reason"] = std::string(reason);
  return j.dump();
}

}  // namespace ds
