/*
 * Looks up a tuning value by its text key and returns it with a type label. A table built once
 * maps each key to a small function, and that function calls the matching TamberGameManager
 * accessor on whatever object Tuning() supplies. The table holds accessors and not values, so each
 * query gets the current remote and stored state. Four factory functions, one per value type,
 * build the entries and attach the label.
 */
#include "services/tuning_readout.h"

#include <functional>
#include <map>

#include "services/tamber_game_manager.h"

namespace {

using Reading = std::function<ds::TuningReading(const TamberGameManager&)>;

// Captures the member pointer by value, so the returned function stays valid after the factory
// returns. Pointers to member functions do not convert between return types, so passing an int32_t
// or bool accessor here fails to compile; that keeps the label in step with the real type.
Reading Float(float (TamberGameManager::*accessor)() const) {
  return [accessor](const TamberGameManager& m) { return ds::TuningReading{"float", (m.*accessor)()}; };
}
// For accessors that return int32_t, such as ad_interval(), whose reading is labelled "int".
Reading Int(int32_t (TamberGameManager::*accessor)() const) {
  return [accessor](const TamberGameManager& m) { return ds::TuningReading{"int", (m.*accessor)()}; };
}
// Separate from Int so that a switch such as swirl_mode() is reported as a bool and not as a
// number.
Reading Bool(bool (TamberGameManager::*accessor)() const) {
  return [accessor](const TamberGameManager& m) { return ds::TuningReading{"bool", (m.*accessor)()}; };
}
// Used for day_text() and for lists in their raw form. A malformed remote "infinite_hardness_list"
// is therefore shown as received, although gameplay reading the parsed list gets the default one.
Reading Text(std::string (TamberGameManager::*accessor)() const) {
  return [accessor](const TamberGameManager& m) { return ds::TuningReading{"text", (m.*accessor)()}; };
}

// Each key with the public accessor that reads it ("infinite_hardness_list" has two
// accessors with the same answer). The derived upgrade values go by their accessor names.
const std::map<std::string, Reading, std::less<>>& Readings() {
  // Built on the first call and shared afterwards; initialization of a local static is
  // thread-safe. An accessor can be queried only if it is entered here, so a new one needs its own
  // line. If a key were entered twice, the map would keep a single entry for it. The std::less<>
  // comparator lets find() take a string_view without building a std::string.
  static const std::map<std::string, Reading, std::less<>> readings = {
    {"swipe_value_reduce_per_second", Float(&TamberGameManager::swipe_value_reduce_per_second)},
    {"cold_reduce_speed", Float(&TamberGameManager::cold_reduce_speed)},
    {"swirl_max_delta_limit", Float(&TamberGameManager::MaxDelta)},
    {"swirl_mode", Bool(&TamberGameManager::swirl_mode)},
    {"maximum_drill_speed", Float(&TamberGameManager::maximum_drill_speed)},
    {"minimum_drill_speed", Float(&TamberGameManager::minimum_drill_speed)},
    {"fuel_multiplier", Float(&TamberGameManager::fuel_multiplier)},
    {"heating_distance_limit_per_level", Float(&TamberGameManager::heating_distance_per_level)},
    {"layer_drill_effectiveness", Float(&TamberGameManager::layer_drill_effectiveness)},
    {"cooler_start_point", Float(&TamberGameManager::cooler_start_point)},
    {"driller_speed_multiplier", Float(&TamberGameManager::driller_speed_multiplier)},
    {"driller_up_speed_multiplier", Float(&TamberGameManager::driller_up_speed_multiplier)},
    {"side_step_multiplier", Float(&TamberGameManager::side_step_multiplier)},
    {"drill_broke_show_reward_ad", Bool(&TamberGameManager::drill_broke_show_reward_ad)},
    {"wait_after_session_end", Float(&TamberGameManager::WaitAfterSessionEnd)},
    {"first_inter_depth_limit", Float(&TamberGameManager::FirstInterstitialDepthLimit)},
    {"infinite_hardness_list", Text(&TamberGameManager::InfiniteHardnessList)},
    {"enviroment_change_per_level", Int(&TamberGameManager::enviroment_change_per_level)},
    {"gold_gain_multiplier", Float(&TamberGameManager::gold_gain_multiplier)},
    {"show_reset", Bool(&TamberGameManager::show_reset)},
    {"fuel_value_multiplier", Float(&TamberGameManager::fuel_value_multiplier)},
    {"tut_fuel_value_multiplier", Float(&TamberGameManager::tut_fuel_value_multiplier)},
    {"offline_earnings_active", Bool(&TamberGameManager::offline_earnings_active)},
    {"offline_earnings_multiplier", Float(&TamberGameManager::offline_earnings_multiplier)},
    {"offline_earnings_minute", Float(&TamberGameManager::offline_earnings_minute)},
    {"drill_change_per_level", Int(&TamberGameManager::drill_change_per_level)},
    {"is_map_active", Bool(&TamberGameManager::is_map_active)},
    {"open_map_per_session", Int(&TamberGameManager::open_map_per_session)},
    {"map_oilpump_earning_multiplier", Int(&TamberGameManager::map_oilpump_earning_multiplier)},
    {"map_oilpump_earning_max", Int(&TamberGameManager::map_oilpump_earning_max)},
    {"map_oilpump_earning_total_max", Int(&TamberGameManager::map_oilpump_earning_total_max)},
    {"oil_pump_mechanic_is_open", Bool(&TamberGameManager::oil_pump_mechanic_is_open)},
    {"oil_pump_hold_time_sec", Int(&TamberGameManager::oil_pump_hold_time_sec)},
    {"oil_pump_hold_finished_earn", Int(&TamberGameManager::oil_pump_hold_finished_earn)},
    {"refinery_area_pump_mechanic_multiplier", Float(&TamberGameManager::refinery_area_pump_mechanic_multiplier)},
    {"is_refinery_area_active", Bool(&TamberGameManager::is_refinery_area_active)},
    {"is_refinery_area_tutorial_active", Bool(&TamberGameManager::is_refinery_area_tutorial_active)},
    {"refinery_offline_earning_multiplier", Int(&TamberGameManager::refinery_offline_earning_multiplier)},
    {"refinery_offline_earning_max", Int(&TamberGameManager::refinery_offline_earning_max)},
    {"is_refinery_idle_test_active", Bool(&TamberGameManager::is_refinery_idle_test_active)},
    {"oil_pump_offline_earning_per_sec", Float(&TamberGameManager::oil_pump_offline_earning_per_sec)},
    {"refinery_offline_earning_per_sec", Float(&TamberGameManager::refinery_offline_earning_per_sec)},
    {"is_worldmap_active", Bool(&TamberGameManager::is_worldmap_active)},
    {"is_world_map_button_visible_in_gp", Bool(&TamberGameManager::is_world_map_button_visible_in_gp)},
    {"refinery_area_cost_list", Text(&TamberGameManager::refinery_area_cost_list)},
    {"is_collect_panel_visible_in_gp", Bool(&TamberGameManager::is_collect_panel_visible_in_gp)},
    {"day_text", Text(&TamberGameManager::day_text)},
    {"is_localization_active", Bool(&TamberGameManager::is_localization_active)},
    {"is_creative_menu_active", Bool(&TamberGameManager::is_creative_menu_active)},
    {"is_language_menu_active", Bool(&TamberGameManager::is_language_menu_active)},
    {"show_rate_pop_up_every_session_count", Int(&TamberGameManager::show_rate_pop_up_every_session_count)},
    {"tut_camera_speed", Float(&TamberGameManager::tut_camera_speed)},
    {"time_scale", Float(&TamberGameManager::time_scale)},
    {"is_banner_active", Bool(&TamberGameManager::is_banner_active)},
    {"ad_interval", Int(&TamberGameManager::ad_interval)},
    {"interstitial_start_level", Int(&TamberGameManager::interstitial_start_level)},
    {"ad_level_interval", Int(&TamberGameManager::ad_level_interval)},
    {"skip_level_coin", Int(&TamberGameManager::skip_level_coin)},
    {"skip_level_interval", Int(&TamberGameManager::skip_level_interval)},
    {"show_int_after_fail", Bool(&TamberGameManager::show_int_after_fail)},
    {"drillPower", Float(&TamberGameManager::drillPower)},
    {"coldMultiplier", Float(&TamberGameManager::coldMultiplier)},
    {"coldLimit", Float(&TamberGameManager::coldLimit)},
  };
  return readings;
}

}  // namespace

namespace ds {

// Works without a scene, since Tuning() supplies a detached object when no manager is live.
std::optional<TuningReading> ReadTuningForScript(std::string_view key) {
  const auto& readings = Readings();
  auto it = readings.find(key);
  // The match is exact and case-sensitive: "swirl_max_delta_limit" is found, while the method name
  // "MaxDelta" is not.
  if (it == readings.end()) return std::nullopt;
  // The accessor runs only now, so two queries for one key can differ if a remote value arrived in
  // between. For "drillPower" with nothing stored and no remote factor, the reading is "float"
  // with 20.
  return it->second(TamberGameManager::Tuning());
}

}  // namespace ds
