// Every remote tuning key the game asks for. Each constant is named exactly as its value:
// the publisher's server and its dashboards know the keys by these texts.
#pragma once

#include <string_view>

// Holds key names only, with no value type, default or range for them. A new key takes one
// DS_TUNING_KEY line. Nothing here checks a text against the server, so a misspelt key still
// compiles.
struct TamberConfigParamKeys {
// The # operator turns the argument into a string literal, so constant and text come from one word
// and cannot drift apart: DS_TUNING_KEY(time_scale) declares time_scale with the text
// "time_scale". The closing semicolon is left to each use. The macro is undefined after the last
// key, so it does not leak into files that include this header.
#define DS_TUNING_KEY(name) static constexpr std::string_view name = #name
  // drilling
  DS_TUNING_KEY(swipe_value_reduce_per_second);
  DS_TUNING_KEY(cold_reduce_speed);
  DS_TUNING_KEY(drill_value_multiplier);
  DS_TUNING_KEY(cooler_value_multiplier);
  DS_TUNING_KEY(swirl_max_delta_limit);
  DS_TUNING_KEY(swirl_mode);
  DS_TUNING_KEY(maximum_drill_speed);
  DS_TUNING_KEY(minimum_drill_speed);
  // A different key from fuel_value_multiplier and fuel_price_multiplier below. All are
  // string_view constants, so the compiler will not notice one used in place of another.
  DS_TUNING_KEY(fuel_multiplier);
  DS_TUNING_KEY(heating_distance_limit_per_level);
  DS_TUNING_KEY(layer_drill_effectiveness);
  DS_TUNING_KEY(cooler_start_point);
  DS_TUNING_KEY(driller_speed_multiplier);
  DS_TUNING_KEY(driller_up_speed_multiplier);
  DS_TUNING_KEY(side_step_multiplier);
  DS_TUNING_KEY(drill_broke_show_reward_ad);
  DS_TUNING_KEY(wait_after_session_end);
  DS_TUNING_KEY(first_inter_depth_limit);
  // levels, layers and obstacles
  DS_TUNING_KEY(layer_hardness_list);
  DS_TUNING_KEY(infinite_hardness_list);
  // The spelling "enviroment" is part of the key text. Renaming the constant would also change the
  // key that is asked for.
  DS_TUNING_KEY(enviroment_change_per_level);
  DS_TUNING_KEY(gold_gain_multiplier);
  DS_TUNING_KEY(show_reset);
  // fuel
  DS_TUNING_KEY(fuel_value_multiplier);
  DS_TUNING_KEY(tut_fuel_value_multiplier);
  DS_TUNING_KEY(fuel_rewarded_pop_ratio);
  DS_TUNING_KEY(fuel_ending_reward_ratio);
  // economy and upgrades
  DS_TUNING_KEY(drill_price_multiplier);
  DS_TUNING_KEY(cooler_price_multiplier);
  DS_TUNING_KEY(fuel_price_multiplier);
  DS_TUNING_KEY(offline_earnings_upgrade_price_multiplier);
  DS_TUNING_KEY(offline_earnings_active);
  DS_TUNING_KEY(offline_earnings_multiplier);
  DS_TUNING_KEY(offline_earnings_minute);
  DS_TUNING_KEY(drill_change_per_level);
  // idle world
  DS_TUNING_KEY(is_map_active);
  DS_TUNING_KEY(open_map_per_session);
  DS_TUNING_KEY(map_oilpump_earning_multiplier);
  DS_TUNING_KEY(map_oilpump_earning_max);
  DS_TUNING_KEY(map_oilpump_earning_total_max);
  DS_TUNING_KEY(oil_pump_mechanic_is_open);
  DS_TUNING_KEY(oil_pump_hold_time_sec);
  DS_TUNING_KEY(oil_pump_hold_finished_earn);
  DS_TUNING_KEY(refinery_area_pump_mechanic_multiplier);
  DS_TUNING_KEY(is_refinery_area_active);
  DS_TUNING_KEY(is_refinery_area_tutorial_active);
  DS_TUNING_KEY(refinery_offline_earning_multiplier);
  DS_TUNING_KEY(refinery_offline_earning_max);
  DS_TUNING_KEY(is_refinery_idle_test_active);
  DS_TUNING_KEY(oil_pump_offline_earning_per_sec);
  DS_TUNING_KEY(refinery_offline_earning_per_sec);
  // Written "worldmap" here but "world_map" in the next key; each text has to keep its own form.
  DS_TUNING_KEY(is_worldmap_active);
  DS_TUNING_KEY(is_world_map_button_visible_in_gp);
  DS_TUNING_KEY(refinery_area_cost_list);
  // shell, presentation and services
  DS_TUNING_KEY(is_collect_panel_visible_in_gp);
  DS_TUNING_KEY(day_text);
  DS_TUNING_KEY(is_localization_active);
  DS_TUNING_KEY(is_creative_menu_active);
  DS_TUNING_KEY(is_language_menu_active);
  DS_TUNING_KEY(show_rate_pop_up_every_session_count);
  DS_TUNING_KEY(tut_camera_speed);
  DS_TUNING_KEY(time_scale);
  DS_TUNING_KEY(is_banner_active);
  DS_TUNING_KEY(ad_interval);
  DS_TUNING_KEY(interstitial_start_level);
  DS_TUNING_KEY(ad_level_interval);
  DS_TUNING_KEY(skip_level_coin);
  DS_TUNING_KEY(skip_level_interval);
  DS_TUNING_KEY(show_int_after_fail);
  DS_TUNING_KEY(interstitial_placement);
  // Key constant only: the flag of this name is configured on TamberGameManager.
  DS_TUNING_KEY(is_crosspromo_acvtive);
#undef DS_TUNING_KEY
};
