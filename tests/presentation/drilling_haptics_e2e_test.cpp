// End to end through the real `deepshaft --headless` binary: the drilling scene's
// vibration train follows the slider and the stored switch.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

class DrillingHaptics : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("deepshaft-haptics-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the script and returns the "total" of every `print haptics` line, in order.
  std::vector<int> HapticTotals(const std::string& script) {
    std::ofstream(dir_ / "run.script") << script;
    const std::string command = std::string("'") + DEEPSHAFT_GAME_BINARY + "' --headless --script '" +
                                (dir_ / "run.script").string() + "' >'" + (dir_ / "out").string() + "' 2>'" +
                                (dir_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read("err");
    std::vector<int> totals;
    std::istringstream lines(Read("out"));
    const std::regex total(R"re("haptics":\{"total":(\d+))re");
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_search(line, m, total)) totals.push_back(std::stoi(m[1]));
    }
    return totals;
  }

  std::string Read(const char* name) const {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path dir_;
};

// Waits out the opening camera move, then holds the slider well down for one second.
constexpr const char* kHoldThenRelease = R"(load GamePlay
wait 4
print haptics
press @Slider
frames 2
move 270 100
step 50
print haptics
release
step 300
print haptics
step 50
print haptics
)";

TEST_F(DrillingHaptics, HoldingTheSliderPulsesAndReleasingStops) {
  const std::vector<int> totals = HapticTotals(std::string("store delete-all\n") + kHoldThenRelease);
  ASSERT_EQ(totals.size(), 4u);
  // Light pulses every 0.1 s, harsh ones every 0.05 s: a second of drilling gives 10 to 20.
  const int held = totals[1] - totals[0];
  EXPECT_GE(held, 8);
  EXPECT_LE(held, 21);
  // A released slider eases back towards 0 (about four seconds from this far down);
  // once it is there the train is silent.
  EXPECT_EQ(totals[3], totals[2]);
}

TEST_F(DrillingHaptics, TheStoredSwitchOffKeepsTheDrillSilent) {
  const std::vector<int> totals =
      HapticTotals(std::string("store delete-all\nstore set Vibrations int 0\n") + kHoldThenRelease);
  ASSERT_EQ(totals.size(), 4u);
  EXPECT_EQ(totals[3], 0);
}

}  // namespace
