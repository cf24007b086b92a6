/*
 * Checks the path of remote tuning values from text to typed reads. Values are held as text and
 * parsed when read, and a read whose key is absent or whose text does not parse returns the
 * caller's default. The tests go up that path: first the parsers, then MapRemoteConfig with its
 * warnings, then tuning files that replace the whole set, and last PlayerServices, which keeps the
 * received values in the save file for the next launch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/player_services.h"
#include "platform/remote/map_remote_config.h"
#include "platform/remote/tuning_file.h"
#include "platform/remote/value_parse.h"
#include "tests/store/save_file_fixture.h"

namespace {

// Blanks around the number are ignored, but the rest of the text must be one whole decimal number
// with at most one sign.
TEST(RemoteValueParse, Integers) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  };
  // 2147483648 is one past the largest int32_t and is refused, neither wrapped nor clamped.
  const Case cases[] = {
      {"7", 7},          {" 42 ", 42},        {"\t-3\n", -3},  {"+5", 5},         {"0", 0},
      {"2147483647", 2147483647},             {"-2147483648", INT32_MIN},         {"2147483648", std::nullopt},
      {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"1.5", std::nullopt}, {"12abc", std::nullopt},
      {"+-1", std::nullopt}, {"--1", std::nullopt}, {"+", std::nullopt}, {"1 2", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ds::remote::ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteValueParse, Floats) {
  struct Case {
    const char* text;
    std::optional<float> expected;
  };
  // Only finite numbers get through: nan, inf and the overflowing 1e999 are refused like plain
  // text. The decimal mark is a point, so "1,5" fails.
  const Case cases[] = {
      {"1", 1.0f},           {"0.05", 0.05f},        {" 1.1 ", 1.1f},        {"-2.5", -2.5f},       {"+3", 3.0f},
      {"1e3", 1000.0f},      {".5", 0.5f},           {"abc", std::nullopt},  {"", std::nullopt},    {"1,5", std::nullopt},
      {"nan", std::nullopt}, {"inf", std::nullopt},  {"1e999", std::nullopt}, {"2f", std::nullopt}, {"1.0.0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ds::remote::ParseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteValueParse, Booleans) {
  EXPECT_EQ(ds::remote::ParseBool("true"), true);
  EXPECT_EQ(ds::remote::ParseBool("TRUE"), true);
  EXPECT_EQ(ds::remote::ParseBool(" False "), false);
  EXPECT_EQ(ds::remote::ParseBool("fAlSe"), false);
  // Only the two words count, in any letter case, so "1" and "yes" are not taken for true.
  for (const char* bad : {"", "1", "0", "yes", "truee", "t"}) EXPECT_FALSE(ds::remote::ParseBool(bad)) << bad;
}

TEST(MapRemoteConfig, ReadsFallBackToTheDefaultWhenAbsentOrUnparsable) {
  ds::MapRemoteConfig config;
  EXPECT_EQ(config.GetInt("ad_interval", 30), 30);
  EXPECT_EQ(config.GetString("day_text", "day"), "day");
  config.SetValue("ad_interval", "abc");
  config.SetValue("maximum_drill_speed", "1.75");
  config.SetValue("swirl_mode", "TRUE");
  config.SetValue("day_text", " Tag ");
  EXPECT_EQ(config.GetInt("ad_interval", 30), 30);
  EXPECT_FLOAT_EQ(config.GetFloat("maximum_drill_speed", 1), 1.75f);
  // The text is there but is not an integer, so the read gives the default 9 rather than 1.75 cut
  // down to 1.
  EXPECT_EQ(config.GetInt("maximum_drill_speed", 9), 9);
  EXPECT_TRUE(config.GetBool("swirl_mode", false));
  EXPECT_EQ(config.GetString("day_text", "day"), " Tag ");  // text is handed over untouched
}

TEST(MapRemoteConfig, AnUnparsableValueIsReportedOncePerValueNotPerRead) {
  std::vector<std::string> warnings;
  // The sink writes to a local vector by reference, so it has to be removed before this test
  // returns. The checks up to RemoveSink are non-fatal, so a failure cannot skip it.
  int sink = ds::log::AddSink([&](ds::log::Level level, std::string_view m) {
    if (level >= ds::log::Level::Warn) warnings.emplace_back(m);
  });
  ds::MapRemoteConfig config;
  config.SetValue("maximum_drill_speed", "abc");
  // Fifty reads of the same bad text may log only one warning. The new bad text set below is
  // reported again, which makes two in all.
  for (int step = 0; step < 50; ++step) EXPECT_FLOAT_EQ(config.GetFloat("maximum_drill_speed", 1), 1.0f);
  config.SetValue("maximum_drill_speed", "1.2.3");
  EXPECT_FLOAT_EQ(config.GetFloat("maximum_drill_speed", 1), 1.0f);
  ds::log::RemoveSink(sink);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("\"abc\""), std::string::npos);
  EXPECT_NE(warnings[1].find("1.2.3"), std::string::npos);
}

class TuningFile : public SaveFileTest {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed to the loader.
    std::ofstream(PathOf(name)) << text;
    return PathOf(name);
  }
};

TEST_F(TuningFile, ValuesOfEachJsonKindBecomeTheirText) {
  ds::MapRemoteConfig config;
  ASSERT_TRUE(ds::LoadTuningFile(Write("t.json", R"({
    "maximum_drill_speed": 1.5, "ad_interval": 45, "swirl_mode": true, "show_reset": false,
    "layer_hardness_list": "5,50,100", "minimum_drill_speed": 0.05, "nothing": null })"),
                                 config));
  EXPECT_EQ(config.GetString("maximum_drill_speed", ""), "1.5");
  EXPECT_EQ(config.GetString("ad_interval", ""), "45");
  EXPECT_EQ(config.GetString("swirl_mode", ""), "true");
  EXPECT_EQ(config.GetString("show_reset", ""), "false");
  EXPECT_EQ(config.GetString("layer_hardness_list", ""), "5,50,100");
  EXPECT_FLOAT_EQ(config.GetFloat("minimum_drill_speed", 1), 0.05f);
  // A null leaves the key unset, so the read returns its default, and the skipped key is named in
  // the log.
  EXPECT_EQ(config.GetString("nothing", "skipped"), "skipped");
  EXPECT_TRUE(Logged("nothing"));
}

TEST_F(TuningFile, ABadFileLeavesTheValuesUnchanged) {
  ds::MapRemoteConfig config;
  config.SetValue("ad_interval", "60");
  EXPECT_FALSE(ds::LoadTuningFile(PathOf("missing.json"), config));
  EXPECT_FALSE(ds::LoadTuningFile(Write("broken.json", R"({"ad_interval": 45,)"), config));
  // Valid JSON, but the top level must be an object that maps keys to values.
  EXPECT_FALSE(ds::LoadTuningFile(Write("array.json", R"([1, 2, 3])"), config));
  EXPECT_EQ(config.GetInt("ad_interval", 30), 60);
  // One diagnostic for each of the three refused files.
  EXPECT_EQ(diagnostics_.size(), 3u);
}

TEST_F(TuningFile, AFileReplacesTheWholeSetOfValues) {
  ds::MapRemoteConfig config;
  config.SetValue("show_reset", "true");
  // The new set does not mention show_reset. Reading it with a default of false shows that the old
  // "true" is gone, not merged in.
  ASSERT_TRUE(ds::LoadTuningText(R"({"ad_interval": 45})", config));
  EXPECT_FALSE(config.GetBool("show_reset", false)) << "a key the new set leaves out goes back to its default";
  EXPECT_EQ(config.GetInt("ad_interval", 30), 45);
}

TEST_F(TuningFile, TheLastValuesReceivedApplyOnTheNextLaunch) {
  const std::string save = PathOf("save.db");
  {
    // Each block stands for one launch: the services are destroyed at its closing brace, before
    // the next Open uses the same save file.
    auto services = ds::PlayerServices::Open(save);
    ASSERT_TRUE(ds::LoadTuningFile(Write("t.json", R"({"maximum_drill_speed": 2.5, "swirl_mode": "TRUE"})"),
                                   services->remote()));
  }
  {
    auto services = ds::PlayerServices::Open(save);  // no tuning file this time
    EXPECT_FLOAT_EQ(services->remote().GetFloat("maximum_drill_speed", 1), 2.5f);
    EXPECT_TRUE(services->remote().GetBool("swirl_mode", false));
    services->remote().SetValue("ad_interval", "10");  // a script's tune is a received value too
  }
  auto services = ds::PlayerServices::Open(save);
  EXPECT_EQ(services->remote().GetInt("ad_interval", 30), 10);
  // Two values from the tuning file and one set by hand, so a value set later adds to the restored
  // ones.
  EXPECT_EQ(services->remote().AllValues().size(), 3u);
}

}  // namespace
