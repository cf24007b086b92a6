// End to end through the real `deepshaft --headless` binary: drilling through the ground
// pays its gold into the run's money through the coin flights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/headless/game_binary_run.h"

namespace {

using DrillingCoins = game_binary_test::GameBinaryRun;

TEST_F(DrillingCoins, PassedLayersPayTheRunThroughFlyingCoins) {
  const std::string out = RunOk(R"(store delete-all
load GamePlay
wait 4
print @GameController
press @Slider
frames 2
move 270 100
step 300
release
step 100
print @GameController
print store
)");
  const std::vector<double> collected = Numbers(out, R"re("totalCollectGold":([0-9.]+))re");
  ASSERT_EQ(collected.size(), 2u) << out;
  EXPECT_EQ(collected[0], 0);
  EXPECT_GT(collected[1], 0);
  // The run's money reaches the balance only when the run is claimed.
  EXPECT_EQ(out.find("\"UserMoney\""), std::string::npos) << out;
}

}  // namespace
