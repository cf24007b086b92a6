// The tuning facade: one read-only accessor per remote tuning parameter, with its
// built-in default, plus the accessors that combine tuning with upgrade values from the
// player's store, and the session analytics events.
//
// Nothing is cached: every call asks the remote configuration (and the store) again, so a
// value that arrives later is seen at the next read. Numeric reads allocate nothing; they
// run many times per fixed step.
//
// Usage: TamberGameManager::Instance->maximum_drill_speed(). The instance lives on a scene
// object; TamberGameManager::Tuning() also works from code that runs before any scene has
// one (tests, loading), since the accessors use no state of the instance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/end_reason.h"
#include "economy/money_source.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class TamberGameManager : public ds::Component {
 public:
  // The single live instance (absent until one is created, and after it is destroyed).
  static inline ds::Ref<TamberGameManager> Instance;
  // Instance when live, else a detached facade with the same answers, so a missing
  // manager never crashes a reader.
  static const TamberGameManager& Tuning();

  // Configured with the scene, never fetched remotely: whether the tap-to-start screen asks
  // for the publisher's cross-promotion.
  bool is_crosspromo_acvtive = false;

  static constexpr std::string_view infiniteHardnessDefaults = "10,180,270";
  static constexpr std::string_view layerHardnessDefaults = "5,50,100,200,300,400,500,600,700,800,900";
  static constexpr std::string_view refineryAreaCostDefaults = "0,100000,200000";

  // lifecycle
  void Awake() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  // drilling
  float swipe_value_reduce_per_second() const;
  float cold_reduce_speed() const;
  float MaxDelta() const;
  bool swirl_mode() const;
  float maximum_drill_speed() const;
  float minimum_drill_speed() const;
  float fuel_multiplier() const;
  float heating_distance_per_level() const;
  float layer_drill_effectiveness() const;
  float cooler_start_point() const;
  float driller_speed_multiplier() const;
  float driller_up_speed_multiplier() const;
  float side_step_multiplier() const;
  bool drill_broke_show_reward_ad() const;
  float WaitAfterSessionEnd() const;
  float FirstInterstitialDepthLimit() const;

  // levels, layers and obstacles
  std::string InfiniteHardnessList() const;
  std::string infinite_hardness_list() const;
  int32_t enviroment_change_per_level() const;
  float gold_gain_multiplier() const;
  bool show_reset() const;

  // fuel
  float fuel_value_multiplier() const;
  float tut_fuel_value_multiplier() const;

  // economy and upgrades
  bool offline_earnings_active() const;
  float offline_earnings_multiplier() const;
  float offline_earnings_minute() const;
  int32_t drill_change_per_level() const;

  // idle world
  bool is_map_active() const;
  int32_t open_map_per_session() const;
  int32_t map_oilpump_earning_multiplier() const;
  int32_t map_oilpump_earning_max() const;
  int32_t map_oilpump_earning_total_max() const;
  bool oil_pump_mechanic_is_open() const;
  int32_t oil_pump_hold_time_sec() const;
  int32_t oil_pump_hold_finished_earn() const;
  float refinery_area_pump_mechanic_multiplier() const;
  bool is_refinery_area_active() const;
  bool is_refinery_area_tutorial_active() const;
  int32_t refinery_offline_earning_multiplier() const;
  int32_t refinery_offline_earning_max() const;
  bool is_refinery_idle_test_active() const;
  float oil_pump_offline_earning_per_sec() const;
  float refinery_offline_earning_per_sec() const;
  bool is_worldmap_active() const;
  bool is_world_map_button_visible_in_gp() const;
  std::string refinery_area_cost_list() const;

  // shell, presentation and services
  bool is_collect_panel_visible_in_gp() const;
  std::string day_text() const;
  bool is_localization_active() const;
  bool is_creative_menu_active() const;
  bool is_language_menu_active() const;
  int32_t show_rate_pop_up_every_session_count() const;
  float tut_camera_speed() const;
  float time_scale() const;
  bool is_banner_active() const;
  int32_t ad_interval() const;
  int32_t interstitial_start_level() const;
  int32_t ad_level_interval() const;
  int32_t skip_level_coin() const;
  int32_t skip_level_interval() const;
  bool show_int_after_fail() const;

  // tuning combined with upgrade values of the player's store
  float drillPower() const;      // "PrefsDrillValue" (20) x drill_value_multiplier
  float coldMultiplier() const;  // "PrefsCoolorSytem" (1) x cooler_value_multiplier
  float coldLimit() const;       // "PrefsCoolorSytemValue" (10)

  // lists: a malformed list falls back to its default list, with a warning
  std::vector<int32_t> GetHardnessList() const;
  std::vector<int32_t> GetInfiniteHardnessMultipliers() const;
  // The infinite hardness multiplier of `level`: entry clamp(level - 1, 0, n - 1) / 10.
  float InfiniteHardnessMultiplier(int32_t level) const;
  static float InfiniteHardnessMultiplierAt(const std::vector<int32_t>& multipliers, int32_t level);

  // analytics (all with the current level)
  void DigStartedEvent() const;
  void DigFailedEvent(EndReason reason, float depthVal) const;
  void OilReachedEvent() const;
  void LevelCompleted() const;
  void LogInGameCurrencyTransaction(float amount, float finalamount, MoneySource moneySource) const;

 private:
  std::string LayerHardnessList() const;
};
