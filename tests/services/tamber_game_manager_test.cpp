// The tuning facade: every accessor's key and default, the parse and fallback rules, the
// derived values, the lists and the one-instance rule.
#include "services/tamber_game_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/log.h"
#include "platform/remote/map_remote_config.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"
#include "services/tamber_config_param_keys.h"

namespace {

using M = TamberGameManager;

// One overload per parameter type lets the accessor's return type pick the formatting, so the
// table can compare plain strings. A float prints as the shortest text that reads back to the same
// value: 2.25 gives "2.25" and 30 gives "30", which is why whole defaults in the table have no
// decimal point.
std::string Text(float v) { return fmt::format("{}", v); }
std::string Text(int32_t v) { return fmt::format("{}", v); }
// Without this overload a bool would promote to int32_t and print as 1 or 0, matching neither
// "true" nor "false" in the table.
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(const std::string& v) { return v; }

// Supplies an in-memory remote config and store as the services behind the facade. A test changes
// remote_ or store_ and then reads through tuning_. GoogleTest builds a new fixture for each test,
// so values set in one do not reach the next.
class Tuning : public ::testing::Test {
 protected:
  // Declared ahead of the two providers because members are destroyed in reverse order: the
  // providers were given these addresses and must be gone before the objects are.
  ds::MapRemoteConfig remote_;
  ds::MemoryStore store_;
  ds::ScopedService<ds::RemoteConfig> provide_remote_{&remote_};
  ds::ScopedService<ds::KeyValueStore> provide_store_{&store_};
  // Bound once, before a test sets anything. Later values still show up because the accessors look
  // their key up at the time of the call.
  const M& tuning_ = M::Tuning();
};

// One row of the accessor table, filled by position, so reordering the fields silently changes the
// meaning of the rows below. The three texts are used in turn: default, remote value, then a value
// that must be refused.
struct AccessorCase {
  const char* key;
  // A std::function returning text hides whether the accessor yields a float, an int32_t, a bool
  // or a string, so one loop can check them all.
  std::function<std::string(const M&)> read;
  // Expected twice: when the key is absent and again when its remote value cannot be parsed.
  const char* default_text;
  // Differs from the default in meaning, so a read that ignored the remote side cannot pass by
  // chance. Parameters that default to true are therefore given "False".
  const char* remote_value;
  const char* remote_result;
  const char* unparsable;  // nullptr for text parameters
};

// Each type has its own probe. Floats carry a leading blank, integers have blanks on both sides
// and a minus sign that must survive unclamped, and bools vary in letter case. For refusals, "1.5"
// must not be cut down to the integer 1, and "yes" is not a bool. An accessor's name need not
// match its key: MaxDelta reads swirl_max_delta_limit, and two accessors share
// infinite_hardness_list.
const AccessorCase kAccessors[] = {
      {"swipe_value_reduce_per_second", [](const M& m) { return Text(m.swipe_value_reduce_per_second()); }, "2", " 2.25", "2.25", "abc"},
      {"cold_reduce_speed", [](const M& m) { return Text(m.cold_reduce_speed()); }, "1", " 2.25", "2.25", "abc"},
      {"swirl_max_delta_limit", [](const M& m) { return Text(m.MaxDelta()); }, "30", " 2.25", "2.25", "abc"},
      {"swirl_mode", [](const M& m) { return Text(m.swirl_mode()); }, "false", "TRUE", "true", "yes"},
      {"maximum_drill_speed", [](const M& m) { return Text(m.maximum_drill_speed()); }, "1", " 2.25", "2.25", "abc"},
      {"minimum_drill_speed", [](const M& m) { return Text(m.minimum_drill_speed()); }, "0.05", " 2.25", "2.25", "abc"},
      {"fuel_multiplier", [](const M& m) { return Text(m.fuel_multiplier()); }, "3", " 2.25", "2.25", "abc"},
      {"heating_distance_limit_per_level", [](const M& m) { return Text(m.heating_distance_per_level()); }, "1", " 2.25", "2.25", "abc"},
      {"layer_drill_effectiveness", [](const M& m) { return Text(m.layer_drill_effectiveness()); }, "1", " 2.25", "2.25", "abc"},
      {"cooler_start_point", [](const M& m) { return Text(m.cooler_start_point()); }, "0.5", " 2.25", "2.25", "abc"},
      {"driller_speed_multiplier", [](const M& m) { return Text(m.driller_speed_multiplier()); }, "1", " 2.25", "2.25", "abc"},
      {"driller_up_speed_multiplier", [](const M& m) { return Text(m.driller_up_speed_multiplier()); }, "3", " 2.25", "2.25", "abc"},
      {"side_step_multiplier", [](const M& m) { return Text(m.side_step_multiplier()); }, "2", " 2.25", "2.25", "abc"},
      {"drill_broke_show_reward_ad", [](const M& m) { return Text(m.drill_broke_show_reward_ad()); }, "false", "TRUE", "true", "yes"},
      {"wait_after_session_end", [](const M& m) { return Text(m.WaitAfterSessionEnd()); }, "1", " 2.25", "2.25", "abc"},
      {"first_inter_depth_limit", [](const M& m) { return Text(m.FirstInterstitialDepthLimit()); }, "100", " 2.25", "2.25", "abc"},
      {"infinite_hardness_list", [](const M& m) { return Text(m.InfiniteHardnessList()); }, "10,180,270", "custom, text", "custom, text", nullptr},
      {"enviroment_change_per_level", [](const M& m) { return Text(m.enviroment_change_per_level()); }, "1", " -7 ", "-7", "1.5"},
      {"gold_gain_multiplier", [](const M& m) { return Text(m.gold_gain_multiplier()); }, "1.1", " 2.25", "2.25", "abc"},
      {"show_reset", [](const M& m) { return Text(m.show_reset()); }, "false", "TRUE", "true", "yes"},
      {"fuel_value_multiplier", [](const M& m) { return Text(m.fuel_value_multiplier()); }, "5", " 2.25", "2.25", "abc"},
      {"tut_fuel_value_multiplier", [](const M& m) { return Text(m.tut_fuel_value_multiplier()); }, "1000", " 2.25", "2.25", "abc"},
      {"offline_earnings_active", [](const M& m) { return Text(m.offline_earnings_active()); }, "false", "TRUE", "true", "yes"},
      {"offline_earnings_multiplier", [](const M& m) { return Text(m.offline_earnings_multiplier()); }, "1", " 2.25", "2.25", "abc"},
      {"offline_earnings_minute", [](const M& m) { return Text(m.offline_earnings_minute()); }, "1", " 2.25", "2.25", "abc"},
      {"drill_change_per_level", [](const M& m) { return Text(m.drill_change_per_level()); }, "1", " -7 ", "-7", "1.5"},
      {"is_map_active", [](const M& m) { return Text(m.is_map_active()); }, "false", "TRUE", "true", "yes"},
      {"open_map_per_session", [](const M& m) { return Text(m.open_map_per_session()); }, "0", " -7 ", "-7", "1.5"},
      {"map_oilpump_earning_multiplier", [](const M& m) { return Text(m.map_oilpump_earning_multiplier()); }, "1", " -7 ", "-7", "1.5"},
      {"map_oilpump_earning_max", [](const M& m) { return Text(m.map_oilpump_earning_max()); }, "60", " -7 ", "-7", "1.5"},
      {"map_oilpump_earning_total_max", [](const M& m) { return Text(m.map_oilpump_earning_total_max()); }, "0", " -7 ", "-7", "1.5"},
      {"oil_pump_mechanic_is_open", [](const M& m) { return Text(m.oil_pump_mechanic_is_open()); }, "false", "TRUE", "true", "yes"},
      {"oil_pump_hold_time_sec", [](const M& m) { return Text(m.oil_pump_hold_time_sec()); }, "10", " -7 ", "-7", "1.5"},
      {"oil_pump_hold_finished_earn", [](const M& m) { return Text(m.oil_pump_hold_finished_earn()); }, "5", " -7 ", "-7", "1.5"},
      {"refinery_area_pump_mechanic_multiplier", [](const M& m) { return Text(m.refinery_area_pump_mechanic_multiplier()); }, "1", " 2.25", "2.25", "abc"},
      {"is_refinery_area_active", [](const M& m) { return Text(m.is_refinery_area_active()); }, "true", "False", "false", "yes"},
      {"is_refinery_area_tutorial_active", [](const M& m) { return Text(m.is_refinery_area_tutorial_active()); }, "true", "False", "false", "yes"},
      {"refinery_offline_earning_multiplier", [](const M& m) { return Text(m.refinery_offline_earning_multiplier()); }, "1", " -7 ", "-7", "1.5"},
      {"refinery_offline_earning_max", [](const M& m) { return Text(m.refinery_offline_earning_max()); }, "60", " -7 ", "-7", "1.5"},
      {"is_refinery_idle_test_active", [](const M& m) { return Text(m.is_refinery_idle_test_active()); }, "false", "TRUE", "true", "yes"},
      {"oil_pump_offline_earning_per_sec", [](const M& m) { return Text(m.oil_pump_offline_earning_per_sec()); }, "0.01", " 2.25", "2.25", "abc"},
      {"refinery_offline_earning_per_sec", [](const M& m) { return Text(m.refinery_offline_earning_per_sec()); }, "0.01", " 2.25", "2.25", "abc"},
      {"is_worldmap_active", [](const M& m) { return Text(m.is_worldmap_active()); }, "true", "False", "false", "yes"},
      {"is_world_map_button_visible_in_gp", [](const M& m) { return Text(m.is_world_map_button_visible_in_gp()); }, "false", "TRUE", "true", "yes"},
      {"refinery_area_cost_list", [](const M& m) { return Text(m.refinery_area_cost_list()); }, "0,100000,200000", "custom, text", "custom, text", nullptr},
      {"is_collect_panel_visible_in_gp", [](const M& m) { return Text(m.is_collect_panel_visible_in_gp()); }, "true", "False", "false", "yes"},
      {"day_text", [](const M& m) { return Text(m.day_text()); }, "day", "custom, text", "custom, text", nullptr},
      {"is_localization_active", [](const M& m) { return Text(m.is_localization_active()); }, "true", "False", "false", "yes"},
      {"is_creative_menu_active", [](const M& m) { return Text(m.is_creative_menu_active()); }, "false", "TRUE", "true", "yes"},
      {"is_language_menu_active", [](const M& m) { return Text(m.is_language_menu_active()); }, "false", "TRUE", "true", "yes"},
      {"show_rate_pop_up_every_session_count", [](const M& m) { return Text(m.show_rate_pop_up_every_session_count()); }, "2", " -7 ", "-7", "1.5"},
      {"tut_camera_speed", [](const M& m) { return Text(m.tut_camera_speed()); }, "5", " 2.25", "2.25", "abc"},
      {"time_scale", [](const M& m) { return Text(m.time_scale()); }, "1", " 2.25", "2.25", "abc"},
      {"is_banner_active", [](const M& m) { return Text(m.is_banner_active()); }, "true", "False", "false", "yes"},
      {"ad_interval", [](const M& m) { return Text(m.ad_interval()); }, "30", " -7 ", "-7", "1.5"},
      {"interstitial_start_level", [](const M& m) { return Text(m.interstitial_start_level()); }, "0", " -7 ", "-7", "1.5"},
      {"ad_level_interval", [](const M& m) { return Text(m.ad_level_interval()); }, "1", " -7 ", "-7", "1.5"},
      {"skip_level_coin", [](const M& m) { return Text(m.skip_level_coin()); }, "1000", " -7 ", "-7", "1.5"},
      {"skip_level_interval", [](const M& m) { return Text(m.skip_level_interval()); }, "5", " -7 ", "-7", "1.5"},
      {"show_int_after_fail", [](const M& m) { return Text(m.show_int_after_fail()); }, "true", "False", "false", "yes"},
      {"infinite_hardness_list", [](const M& m) { return Text(m.infinite_hardness_list()); }, "10,180,270", "custom, text", "custom, text", nullptr},
};

// Takes every row through the same three states in a fixed order. Adding a parameter means adding
// a row; the loop needs no change.
TEST_F(Tuning, EveryAccessorReadsItsKeyWithItsDefault) {
  for (const AccessorCase& c : kAccessors) {
    // All rows fail on the same source lines, so the key is attached to the message to tell them
    // apart.
    SCOPED_TRACE(c.key);
    // Clears what the previous rows left behind. Without it the second infinite_hardness_list row
    // would start with "custom, text" from the first one and fail its default check.
    remote_.ReplaceAll({});
    EXPECT_EQ(c.read(tuning_), c.default_text) << "default";
    remote_.SetValue(c.key, c.remote_value);
    EXPECT_EQ(c.read(tuning_), c.remote_result) << "remote value";
    if (c.unparsable) {
      remote_.SetValue(c.key, c.unparsable);
      // The fallback is the built-in default, not the last good value: after 2.25 was read, "abc"
      // must bring swipe_value_reduce_per_second back to 2.
      EXPECT_EQ(c.read(tuning_), c.default_text) << "unparsable remote value";
    }
  }
}

// Guards against caching. The same accessor is read with the key absent, unparsable and then
// valid, and gives 1, 1 and 0.8; a result remembered from either of the first two reads would hide
// the last value.
TEST_F(Tuning, ValuesArrivingLaterAreSeenAtTheNextRead) {
  EXPECT_FLOAT_EQ(tuning_.maximum_drill_speed(), 1.0f);
  remote_.SetValue("maximum_drill_speed", "abc");
  EXPECT_FLOAT_EQ(tuning_.maximum_drill_speed(), 1.0f);
  remote_.SetValue("maximum_drill_speed", "0.8");
  EXPECT_FLOAT_EQ(tuning_.maximum_drill_speed(), 0.8f);
  remote_.SetValue("swirl_mode", "TRUE");
  EXPECT_TRUE(tuning_.swirl_mode());
}

// Unlike the tuning accessors, is_crosspromo_acvtive is a plain field of the component. The test
// sets the remote key to the opposite of the field both before construction and after assignment,
// so a copy in either place would show.
TEST_F(Tuning, ARemoteCrossPromoValueChangesNothing) {
  remote_.SetValue(TamberConfigParamKeys::is_crosspromo_acvtive, "true");
  // Constructed after the remote value is set, so a constructor that read the key would leave the
  // field true here.
  M manager;
  EXPECT_FALSE(manager.is_crosspromo_acvtive);
  manager.is_crosspromo_acvtive = true;  // configured with the scene only
  remote_.SetValue(TamberConfigParamKeys::is_crosspromo_acvtive, "false");
  EXPECT_TRUE(manager.is_crosspromo_acvtive);
}

// Covers values made from a saved number and, for two of the three, a remote factor. First come
// the results for an empty store, then a worked case for each.
TEST_F(Tuning, DerivedValuesCombineTheStoreWithTuning) {
  // A fresh player, no remote values.
  EXPECT_FLOAT_EQ(tuning_.drillPower(), 20.0f);
  EXPECT_FLOAT_EQ(tuning_.coldMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(tuning_.coldLimit(), 10.0f);

  // The key strings are spelled out with their odd spelling because they must equal the ones the
  // getters read. A mismatch would not fail loudly; the getter would just return its value for a
  // fresh player.
  store_.SetInt("PrefsDrillValue", 35);
  store_.SetInt("PrefsCoolorSytem", 3);
  store_.SetInt("PrefsCoolorSytemValue", 14);
  // These two factors have no row in kAccessors, so their keys are exercised here through the
  // products: 35 * 1.5 = 52.5 for drillPower and 3 * 2 = 6 for coldMultiplier.
  remote_.SetValue("drill_value_multiplier", "1.5");
  remote_.SetValue("cooler_value_multiplier", "2");
  EXPECT_FLOAT_EQ(tuning_.drillPower(), 52.5f);
  EXPECT_FLOAT_EQ(tuning_.coldMultiplier(), 6.0f);
  // The cooler factor is still 2 at this point, so a limit that used it would come out as 28
  // instead of the stored 14.
  EXPECT_FLOAT_EQ(tuning_.coldLimit(), 14.0f) << "no tuning factor on the heat limit";
}

// Parsing is all or nothing: one bad piece discards the whole list and the default is returned,
// not the pieces that did parse. Blanks around a number and a leading plus or minus are accepted.
TEST_F(Tuning, HardnessLists) {
  EXPECT_EQ(tuning_.GetHardnessList(), (std::vector<int32_t>{5, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
  EXPECT_EQ(tuning_.GetInfiniteHardnessMultipliers(), (std::vector<int32_t>{10, 180, 270}));
  // The default text is checked next to the parsed default, so changing one without the other
  // shows up here.
  EXPECT_EQ(M::infiniteHardnessDefaults, "10,180,270");

  struct Case {
    const char* text;
    std::vector<int32_t> expected;
  };
  const std::vector<int32_t> default_layers{5, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
  // The second row's valid list comes right before the first refused one, so a parser that kept
  // its last good result would be caught. In the last row 99999999999 is past the int32_t maximum
  // of 2147483647 and must be refused, not wrapped.
  const Case cases[] = {
      {"7", {7}},
      {" 1, +2 ,-3,4 ", {1, 2, -3, 4}},
      {"1,,2", default_layers},   // an empty piece
      {"1,2,", default_layers},   // a trailing comma is an empty piece too
      {"", default_layers},
      {"1;2;3", default_layers},  // only commas separate
      {"5,abc", default_layers},
      {"1,99999999999", default_layers},
  };
  for (const Case& c : cases) {
    remote_.SetValue("layer_hardness_list", c.text);
    EXPECT_EQ(tuning_.GetHardnessList(), c.expected) << '"' << c.text << '"';
  }
}

// A list that falls back must also leave a trace in the log that names the key. One read of one
// bad list gives exactly one warning.
TEST_F(Tuning, AMalformedListIsReportedAndFallsBackToItsDefault) {
  std::vector<std::string> warnings;
  // The sink holds a reference to the local vector, so it must be removed before the test returns.
  // Messages below Warn are ignored to keep the count independent of ordinary logging.
  int sink = ds::log::AddSink([&](ds::log::Level level, std::string_view m) {
    // Copies the text into a string, since the view need not stay valid after the callback.
    if (level >= ds::log::Level::Warn) warnings.emplace_back(m);
  });
  remote_.SetValue("infinite_hardness_list", "10,x");
  EXPECT_EQ(tuning_.GetInfiniteHardnessMultipliers(), (std::vector<int32_t>{10, 180, 270}));
  // Placed ahead of the ASSERT below: a failed ASSERT returns at once and would leave a sink
  // pointing at a dead vector.
  ds::log::RemoveSink(sink);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("infinite_hardness_list"), std::string::npos);
}

// List entries are tenths, and level n uses entry n - 1. With 10,180,270, level 2 takes 180 and
// gives 18. Levels past the end stay on the last entry, so 4 and 250 both give 27, while levels of
// 0 and below give the same 1 as level 1.
TEST_F(Tuning, InfiniteHardnessMultiplierOfALevel) {
  struct Case {
    int32_t level;
    float expected;
  };
  for (Case c : {Case{1, 1.0f}, Case{2, 18.0f}, Case{3, 27.0f}, Case{4, 27.0f}, Case{250, 27.0f}, Case{0, 1.0f},
                 Case{-5, 1.0f}})
    EXPECT_FLOAT_EQ(tuning_.InfiniteHardnessMultiplier(c.level), c.expected) << "level " << c.level;

  // With a single entry, levels 2, 3 and 50 all lie past the end and keep using it: 10 / 10 = 1.
  remote_.SetValue("infinite_hardness_list", "10");
  for (int32_t level : {1, 2, 3, 50}) EXPECT_FLOAT_EQ(tuning_.InfiniteHardnessMultiplier(level), 1.0f);
  // A first entry other than 10 shows that the divisor is fixed: 25 / 10 = 2.5, where dividing by
  // the first entry would give about 1.67.
  EXPECT_FLOAT_EQ(M::InfiniteHardnessMultiplierAt({15, 25}, 2), 2.5f);
}

// The one-instance rule, through real scene loads.
class TamberInstances : public ::testing::Test {
 protected:
  // Creation order matters in WithTwo: the test expects First, made before Second, to become the
  // instance.
  void SetUp() override {
    runtime_.RegisterScene({"WithTwo", 0, [](ds::Scene& s) {
                              s.CreateObject("First")->AddComponent<M>();
                              s.CreateObject("Second")->AddComponent<M>();
                            }});
    runtime_.RegisterScene({"WithOne", 1, [](ds::Scene& s) { s.CreateObject("Third")->AddComponent<M>(); }});
  }
  // Requests the load, carries it out, then runs one frame, so that checks come after a duplicate
  // has had its chance to remove itself.
  void Load(const char* name) {
    runtime_.LoadScene(name);
    runtime_.ApplyPendingLoad();
    runtime_.RunFrames(1);
  }
  // M::Instance is static and outlasts the fixture, so a test that expects no instance relies on
  // the reference reading as empty once an earlier test's runtime is gone.
  ds::Runtime runtime_;
};

// Follows the instance through three loads: two rivals in one scene, a replacement after the
// holder's scene is left, and a kept holder facing two newcomers.
TEST_F(TamberInstances, ASecondLiveInstanceDestroysItsOwnObject) {
  Load("WithTwo");
  ASSERT_TRUE(M::Instance);
  EXPECT_EQ(M::Instance->gameObject().name(), "First");
  EXPECT_EQ(runtime_.Find("Second"), nullptr);
  EXPECT_NE(runtime_.Find("First"), nullptr);

  // The scene's instance goes with its scene; the next scene's becomes the instance.
  Load("WithOne");
  // Third can take over because First went away with WithTwo. If the reference still counted as
  // live, Third would treat itself as the duplicate and be destroyed.
  ASSERT_TRUE(M::Instance);
  EXPECT_EQ(M::Instance->gameObject().name(), "Third");

  // A manager kept across loads stays the instance; the next scene's copy removes itself.
  runtime_.DontDestroyOnLoad(M::Instance->gameObject());
  // The same scene now ends differently: with Third already live, First is a duplicate too, so
  // both of its objects must disappear.
  Load("WithTwo");
  ASSERT_TRUE(M::Instance);
  EXPECT_EQ(M::Instance->gameObject().name(), "Third");
  EXPECT_EQ(runtime_.Find("First"), nullptr);
  EXPECT_EQ(runtime_.Find("Second"), nullptr);
}

// Tuning() must be usable before any scene has brought a manager. This fixture supplies no remote
// config either, so the read has to end at the default of 1.
TEST_F(TamberInstances, ReadsWorkWithoutAnInstance) {
  ASSERT_FALSE(M::Instance);
  EXPECT_FLOAT_EQ(M::Tuning().maximum_drill_speed(), 1.0f);
}

}  // namespace
