// End to end through the headless binary: level 1 in the drilling scene with the lever
// held fully down, read back step by step and checked against the formulas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "core/drill_rules.h"
#include "tests/headless/game_binary_run.h"

namespace {

using DrillingEndToEnd = game_binary_test::GameBinaryRun;

// The number after "name": in a JSON line (the scripts print flat field objects).
double NumberField(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const size_t at = line.find(key);
  if (at == std::string::npos) ADD_FAILURE() << "no field " << name << " in " << line.substr(0, 200);
  if (at == std::string::npos) return 0;
  return std::strtod(line.c_str() + at + key.size(), nullptr);
}

std::string TextField(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const size_t at = line.find(key);
  if (at == std::string::npos) return {};
  const size_t end = line.find('"', at + key.size());
  return line.substr(at + key.size(), end - at - key.size());
}

bool BoolField(const std::string& line, const std::string& name) {
  return line.find("\"" + name + "\":true") != std::string::npos;
}

TEST_F(DrillingEndToEnd, LevelOneWithFullInputMatchesTheFormulas) {
  std::ostringstream script;
  // The lever: press inside the drag area at the bottom right, then pull below its bottom
  // edge (full input while held).
  script << "step 5\npress 438 150\nstep 1\nmove 438 10\n";
  for (int i = 0; i < 420; ++i) script << "step 1\nprint @GameController\n";
  const game_binary_test::GameRun run = Run(script.str(), "--scene GamePlay");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::istringstream lines(run.out);
  std::string line, previous;
  int drilled = 0, inRock = 0;
  float heat = 0;
  bool ended = false;
  while (std::getline(lines, line)) {
    ASSERT_NE(line.find("\"GameController\""), std::string::npos);
    if (BoolField(line, "isFinished")) {
      ended = true;
      break;
    }
    if (!previous.empty() && !TextField(previous, "currentLayer").empty() && NumberField(line, "depthVal") > 0) {
      // The step was taken in the layer the previous line reports, at full input.
      const float hardness = static_cast<float>(NumberField(previous, "currentHardness"));
      const std::string kind = TextField(previous, "currentItemType");
      const float step = kind == "Rock" || kind == "Gold"
                             ? drill_rules::RockStepLength({.input = 1, .hardness = hardness})
                             : drill_rules::LayerStepLength({.input = 1, .hardness = hardness});
      const float moved = static_cast<float>(NumberField(line, "depthVal") - NumberField(previous, "depthVal"));
      ASSERT_NEAR(moved, step, 2e-5f) << line.substr(0, 300);
      const float y = static_cast<float>(NumberField(line, "drillY"));
      const float start = static_cast<float>(NumberField(line, "DrillerStartValue"));
      heat = drill_rules::HeatAfterDrilling({.heat = heat, .input = 1, .totalDepth = start - y});
      ASSERT_NEAR(NumberField(line, "heatingControl"), heat, 1e-3) << line.substr(0, 300);
      ASSERT_EQ(NumberField(line, "oldHeatValue"), drill_rules::HeatIndex(heat, 10));
      const double gold = NumberField(line, "totalCollectGold");
      ASSERT_GE(gold, NumberField(previous, "totalCollectGold"));  // money only grows during a run
      ASSERT_EQ(gold, static_cast<double>(static_cast<int>(gold)));  // whole amounts only
      ++drilled;
      inRock += kind == "Rock" || kind == "Gold" ? 1 : 0;
    }
    previous = line;
  }
  EXPECT_GT(drilled, 100);
  EXPECT_TRUE(ended) << "the run should end by overheat or an empty tank within 420 steps";
  EXPECT_GT(inRock, 0) << "with the default seed the column holds a rock near the top";
}

}  // namespace
