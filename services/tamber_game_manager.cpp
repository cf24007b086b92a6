/*
 * Answers tuning questions by forwarding each accessor to the remote configuration together with a
 * built-in default. Callers reach the accessors through the Instance claimed in Awake, or through
 * Tuning(), which substitutes a detached object while no manager is live. drillPower() and
 * coldMultiplier() multiply an upgrade value from the player's store by a remote factor, while
 * coldLimit() reads the store alone. The two hardness lists go through tuning_list::Read, which
 * parses them again on each call, and the infinite one is then turned into a multiplier per level.
 */
#include "services/tamber_game_manager.h"

#include "economy/prefs_key_holder.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "services/tamber_config_param_keys.h"
#include "services/tuning_list.h"

namespace {

using Keys = TamberConfigParamKeys;

// Asked anew at every read: a value the server sends later must be seen at the next read.
ds::RemoteConfig& Remote() { return ds::Service<ds::RemoteConfig>::Get(); }
// Looked up per call like Remote(), so an upgrade value written to the store shows up in the next
// drillPower(), coldMultiplier() or coldLimit().
ds::KeyValueStore& Store() { return ds::Service<ds::KeyValueStore>::Get(); }

}  // namespace

// The detached object is built on the first call that finds no live manager, and it is not
// assigned to Instance. A manager that awakes later can therefore still claim Instance, and from
// then on this returns that one. Callers should not keep the reference, since the object behind it
// can change or be destroyed with its scene. The detached object also keeps is_crosspromo_acvtive
// at false, because that flag is set up with the scene.
const TamberGameManager& TamberGameManager::Tuning() {
  if (const TamberGameManager* live = Instance.Get()) return *live;
  // Never destroyed: readers may run during shutdown. Not in any scene, so finds miss it.
  static const TamberGameManager* detached = new TamberGameManager();
  return *detached;
}

// Keeps at most one manager registered: the first to awake wins and a later one gives way.
void TamberGameManager::Awake() {
  // The second test lets the registered manager pass through here again without destroying itself.
  if (Instance && Instance.Get() != this) {
    ds::log::Info("TamberGameManager: another instance is live; destroying \"{}\"", gameObject().name());
    // The whole scene object is destroyed, not just this component, so anything else attached to a
    // duplicate goes with it.
    ds::Runtime::Current().Destroy(&gameObject());
    // Without this return the duplicate would go on to replace the live manager in Instance.
    return;
  }
  Instance = this;
}

void TamberGameManager::OnDestroy() {
  // Only the registered manager clears the reference. A duplicate turned away in Awake must leave
  // Instance pointing at the live one when it is torn down.
  if (Instance == this) Instance = nullptr;
}

// The three derived values are computed at the moment of the call, so they show what gameplay
// would read now; only the flag is stored in the object.
void TamberGameManager::Inspect(ds::Inspector& out) const {
  out.Field("is_crosspromo_acvtive", is_crosspromo_acvtive);
  out.Field("drillPower", drillPower());
  out.Field("coldMultiplier", coldMultiplier());
  out.Field("coldLimit", coldLimit());
}

// In each accessor the second argument is the default, and its type has to agree with the getter:
// GetFloat, GetInt, GetBool or GetString.
float TamberGameManager::swipe_value_reduce_per_second() const { return Remote().GetFloat(Keys::swipe_value_reduce_per_second, 2); }
float TamberGameManager::cold_reduce_speed() const { return Remote().GetFloat(Keys::cold_reduce_speed, 1); }
// The remote key differs from the method name here, as it does for heating_distance_per_level()
// and FirstInterstitialDepthLimit(). The readout table lists these under the key, not under the
// method name.
float TamberGameManager::MaxDelta() const { return Remote().GetFloat(Keys::swirl_max_delta_limit, 30); }
bool TamberGameManager::swirl_mode() const { return Remote().GetBool(Keys::swirl_mode, false); }
float TamberGameManager::maximum_drill_speed() const { return Remote().GetFloat(Keys::maximum_drill_speed, 1); }
float TamberGameManager::minimum_drill_speed() const { return Remote().GetFloat(Keys::minimum_drill_speed, 0.05f); }
float TamberGameManager::fuel_multiplier() const { return Remote().GetFloat(Keys::fuel_multiplier, 3); }
float TamberGameManager::heating_distance_per_level() const { return Remote().GetFloat(Keys::heating_distance_limit_per_level, 1); }
float TamberGameManager::layer_drill_effectiveness() const { return Remote().GetFloat(Keys::layer_drill_effectiveness, 1); }
float TamberGameManager::cooler_start_point() const { return Remote().GetFloat(Keys::cooler_start_point, 0.5f); }
float TamberGameManager::driller_speed_multiplier() const { return Remote().GetFloat(Keys::driller_speed_multiplier, 1); }
float TamberGameManager::driller_up_speed_multiplier() const { return Remote().GetFloat(Keys::driller_up_speed_multiplier, 3); }
float TamberGameManager::side_step_multiplier() const { return Remote().GetFloat(Keys::side_step_multiplier, 2); }
bool TamberGameManager::drill_broke_show_reward_ad() const { return Remote().GetBool(Keys::drill_broke_show_reward_ad, false); }
float TamberGameManager::WaitAfterSessionEnd() const { return Remote().GetFloat(Keys::wait_after_session_end, 1); }
float TamberGameManager::FirstInterstitialDepthLimit() const { return Remote().GetFloat(Keys::first_inter_depth_limit, 100); }

// Raw text as received, without a check that it is a valid list. GetHardnessList() reads the same
// key and does the parsing.
std::string TamberGameManager::LayerHardnessList() const { return Remote().GetString(Keys::layer_hardness_list, layerHardnessDefaults); }
// Gives the same unparsed text as infinite_hardness_list(), so both must keep the same key and
// default. A malformed remote list appears here as it is, while GetInfiniteHardnessMultipliers()
// replaces it with the default list.
std::string TamberGameManager::InfiniteHardnessList() const { return Remote().GetString(Keys::infinite_hardness_list, infiniteHardnessDefaults); }
std::string TamberGameManager::infinite_hardness_list() const { return Remote().GetString(Keys::infinite_hardness_list, infiniteHardnessDefaults); }
int32_t TamberGameManager::enviroment_change_per_level() const { return Remote().GetInt(Keys::enviroment_change_per_level, 1); }
float TamberGameManager::gold_gain_multiplier() const { return Remote().GetFloat(Keys::gold_gain_multiplier, 1.1f); }
bool TamberGameManager::show_reset() const { return Remote().GetBool(Keys::show_reset, false); }

float TamberGameManager::fuel_value_multiplier() const { return Remote().GetFloat(Keys::fuel_value_multiplier, 5); }
float TamberGameManager::tut_fuel_value_multiplier() const { return Remote().GetFloat(Keys::tut_fuel_value_multiplier, 1000); }

bool TamberGameManager::offline_earnings_active() const { return Remote().GetBool(Keys::offline_earnings_active, false); }
float TamberGameManager::offline_earnings_multiplier() const { return Remote().GetFloat(Keys::offline_earnings_multiplier, 1); }
float TamberGameManager::offline_earnings_minute() const { return Remote().GetFloat(Keys::offline_earnings_minute, 1); }
int32_t TamberGameManager::drill_change_per_level() const { return Remote().GetInt(Keys::drill_change_per_level, 1); }

bool TamberGameManager::is_map_active() const { return Remote().GetBool(Keys::is_map_active, false); }
int32_t TamberGameManager::open_map_per_session() const { return Remote().GetInt(Keys::open_map_per_session, 0); }
int32_t TamberGameManager::map_oilpump_earning_multiplier() const { return Remote().GetInt(Keys::map_oilpump_earning_multiplier, 1); }
int32_t TamberGameManager::map_oilpump_earning_max() const { return Remote().GetInt(Keys::map_oilpump_earning_max, 60); }
int32_t TamberGameManager::map_oilpump_earning_total_max() const { return Remote().GetInt(Keys::map_oilpump_earning_total_max, 0); }
bool TamberGameManager::oil_pump_mechanic_is_open() const { return Remote().GetBool(Keys::oil_pump_mechanic_is_open, false); }
int32_t TamberGameManager::oil_pump_hold_time_sec() const { return Remote().GetInt(Keys::oil_pump_hold_time_sec, 10); }
int32_t TamberGameManager::oil_pump_hold_finished_earn() const { return Remote().GetInt(Keys::oil_pump_hold_finished_earn, 5); }
float TamberGameManager::refinery_area_pump_mechanic_multiplier() const { return Remote().GetFloat(Keys::refinery_area_pump_mechanic_multiplier, 1); }
bool TamberGameManager::is_refinery_area_active() const { return Remote().GetBool(Keys::is_refinery_area_active, true); }
bool TamberGameManager::is_refinery_area_tutorial_active() const { return Remote().GetBool(Keys::is_refinery_area_tutorial_active, true); }
int32_t TamberGameManager::refinery_offline_earning_multiplier() const { return Remote().GetInt(Keys::refinery_offline_earning_multiplier, 1); }
int32_t TamberGameManager::refinery_offline_earning_max() const { return Remote().GetInt(Keys::refinery_offline_earning_max, 60); }
bool TamberGameManager::is_refinery_idle_test_active() const { return Remote().GetBool(Keys::is_refinery_idle_test_active, false); }
float TamberGameManager::oil_pump_offline_earning_per_sec() const { return Remote().GetFloat(Keys::oil_pump_offline_earning_per_sec, 0.01f); }
float TamberGameManager::refinery_offline_earning_per_sec() const { return Remote().GetFloat(Keys::refinery_offline_earning_per_sec, 0.01f); }
bool TamberGameManager::is_worldmap_active() const { return Remote().GetBool(Keys::is_worldmap_active, true); }
bool TamberGameManager::is_world_map_button_visible_in_gp() const { return Remote().GetBool(Keys::is_world_map_button_visible_in_gp, false); }
// Handed out as unparsed text; the fallback for malformed lists in tuning_list::Read plays no part
// here.
std::string TamberGameManager::refinery_area_cost_list() const { return Remote().GetString(Keys::refinery_area_cost_list, refineryAreaCostDefaults); }

bool TamberGameManager::is_collect_panel_visible_in_gp() const { return Remote().GetBool(Keys::is_collect_panel_visible_in_gp, true); }
std::string TamberGameManager::day_text() const { return Remote().GetString(Keys::day_text, "day"); }
bool TamberGameManager::is_localization_active() const { return Remote().GetBool(Keys::is_localization_active, true); }
bool TamberGameManager::is_creative_menu_active() const { return Remote().GetBool(Keys::is_creative_menu_active, false); }
bool TamberGameManager::is_language_menu_active() const { return Remote().GetBool(Keys::is_language_menu_active, false); }
int32_t TamberGameManager::show_rate_pop_up_every_session_count() const { return Remote().GetInt(Keys::show_rate_pop_up_every_session_count, 2); }
float TamberGameManager::tut_camera_speed() const { return Remote().GetFloat(Keys::tut_camera_speed, 5); }
float TamberGameManager::time_scale() const { return Remote().GetFloat(Keys::time_scale, 1); }
bool TamberGameManager::is_banner_active() const { return Remote().GetBool(Keys::is_banner_active, true); }
int32_t TamberGameManager::ad_interval() const { return Remote().GetInt(Keys::ad_interval, 30); }
int32_t TamberGameManager::interstitial_start_level() const { return Remote().GetInt(Keys::interstitial_start_level, 0); }
int32_t TamberGameManager::ad_level_interval() const { return Remote().GetInt(Keys::ad_level_interval, 1); }
int32_t TamberGameManager::skip_level_coin() const { return Remote().GetInt(Keys::skip_level_coin, 1000); }
int32_t TamberGameManager::skip_level_interval() const { return Remote().GetInt(Keys::skip_level_interval, 5); }
bool TamberGameManager::show_int_after_fail() const { return Remote().GetBool(Keys::show_int_after_fail, true); }

float TamberGameManager::drillPower() const {
  // The stored integer becomes a float before the multiplication, so fractional factors count: 24
  // stored with a factor of 1.5 gives 36. With nothing stored and no remote value the result is 20
  // * 1 = 20.
  return static_cast<float>(Store().GetInt(PrefsKeyHolder::DrillValue, 20)) * Remote().GetFloat(Keys::drill_value_multiplier, 1);
}

float TamberGameManager::coldMultiplier() const {
  // Same scheme as drillPower(), but starting from 1: a stored 3 with a factor of 0.5 gives 1.5.
  return static_cast<float>(Store().GetInt(PrefsKeyHolder::CoolorSytem, 1)) * Remote().GetFloat(Keys::cooler_value_multiplier, 1);
}

// Comes from the store alone, so no remote value scales it.
float TamberGameManager::coldLimit() const { return static_cast<float>(Store().GetInt(PrefsKeyHolder::CoolorSytemValue, 10)); }

std::vector<int32_t> TamberGameManager::GetHardnessList() const {
  // The integers are returned as written, without the division by 10 that the infinite list gets.
  // This parses text and allocates a vector on every call, unlike the numeric accessors.
  return tuning_list::Read(Keys::layer_hardness_list, layerHardnessDefaults);
}

std::vector<int32_t> TamberGameManager::GetInfiniteHardnessMultipliers() const {
  // Entries are in tenths; InfiniteHardnessMultiplierAt() does the division. Callers that need
  // several levels can fetch the list once and pass it there.
  return tuning_list::Read(Keys::infinite_hardness_list, infiniteHardnessDefaults);
}

// Static and free of lookups, so a list fetched once can serve many levels. With the default
// "10,180,270", level 1 gives 1.0, level 2 gives 18.0, and level 3 and above give 27.0.
float TamberGameManager::InfiniteHardnessMultiplierAt(const std::vector<int32_t>& multipliers, int32_t level) {
  if (multipliers.empty()) return 1.0f;  // cannot happen with the default list; never index an empty one
  const int64_t last = static_cast<int64_t>(multipliers.size()) - 1;
  // Levels count from 1 and entries from 0. The subtraction is done in 64 bits so that even the
  // smallest int32_t level cannot overflow.
  int64_t index = static_cast<int64_t>(level) - 1;
  // Level 0 and negative levels use the first entry, and levels past the end keep repeating the
  // last one.
  index = index < 0 ? 0 : (index > last ? last : index);
  return static_cast<float>(multipliers[static_cast<size_t>(index)]) / 10.0f;
}

// Reads and parses the list for each call, so a changed remote list takes effect at once at the
// cost of an allocation.
float TamberGameManager::InfiniteHardnessMultiplier(int32_t level) const {
  return InfiniteHardnessMultiplierAt(GetInfiniteHardnessMultipliers(), level);
}
