// End to end through the real `deepshaft --headless` binary.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/headless/game_binary_run.h"

namespace {

using game_binary_test::GameRun;
using game_binary_test::ReadFile;
using GameBinaryTest = game_binary_test::GameBinaryRun;

// Brackets the delay from both sides: after 0.9 s the scene is still Loading, and at 0.9 + 0.2 =
// 1.1 s it has changed. Each print scene gives one output line, so the three getline calls match
// the three prints in order.
TEST_F(GameBinaryTest, LoadingSceneOpensTheRefineryAreaOneSecondLater) {
  GameRun run = Run("load Loading\nprint scene\nwait 0.9\nprint scene\nwait 0.2\nprint scene\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  std::string first, second, third;
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_NE(first.find(R"("scene":"Loading")"), std::string::npos) << first;
  EXPECT_NE(second.find(R"("scene":"Loading")"), std::string::npos) << second;
  EXPECT_NE(third.find(R"("scene":"RefineryArea")"), std::string::npos) << third;
}

TEST_F(GameBinaryTest, LoadingSceneOpensTheMainScreenWithTheRefineryAreaOff) {
  // The tune line runs before the load, so the setting is already in place when Loading picks the
  // scene to open.
  GameRun run = Run("tune is_refinery_area_active false\nload Loading\nwait 1.1\nprint scene\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(R"("scene":"MainScreen")"), std::string::npos) << run.out;
}

TEST_F(GameBinaryTest, TuningFileAndStartSceneOptionsApply) {
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the game process opens it.
  std::ofstream(dir / "tuning.json") << R"({"is_refinery_area_active": false, "maximum_drill_speed": 2.5})";
  // The option spells the scene in lower case while the output names GamePlay, so a start scene
  // need not be typed in its exact case.
  GameRun run = Run("print scene\nprint tuning maximum_drill_speed\n",
                    "--scene gameplay --tuning '" + (dir / "tuning.json").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(R"("scene":"GamePlay")"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(R"("value":2.5)"), std::string::npos) << run.out;
}

TEST_F(GameBinaryTest, SaveFileKeepsTheStoreBetweenRuns) {
  std::string save = "--save '" + (dir / "save.db").string() + "'";
  // The two runs are separate processes that share nothing but the save file, so the value can
  // reach the second run only through it.
  ASSERT_EQ(Run("store set UserMoney int 1234\n", save).exitCode, 0);
  GameRun second = Run("print store\n", save);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.out.find(R"("UserMoney":{"type":"int","value":1234})"), std::string::npos) << second.out;
}

TEST_F(GameBinaryTest, ScriptErrorExitsWithTwoAndNamesTheLine) {
  GameRun run = Run("print scene\n# fine so far\nwait one\nprint scene\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("run.script:3: "), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << "stops at the bad line: " << run.out;
}

TEST_F(GameBinaryTest, UnknownStartSceneIsRefused) {
  GameRun run = Run("print scene\n", "--scene Moon");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("no scene named 'Moon'"), std::string::npos) << run.err;
}

TEST_F(GameBinaryTest, HeadlessWithoutAScriptRunsTheFramesAskedFor) {
  std::string command = std::string("'") + DEEPSHAFT_GAME_BINARY + "' --headless --frames 120 >/dev/null 2>&1";
  int status = std::system(command.c_str());
  // The result of system() is a wait status, not an exit code, so WEXITSTATUS means something only
  // once WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(GameBinaryTest, WithoutADisplayTheWindowGamePointsToHeadless) {
  // Both display variables are removed for the child alone, so the test behaves the same on a
  // desktop and on a build machine.
  std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + DEEPSHAFT_GAME_BINARY + "' 2>'" +
                        (dir / "err").string() + "' >/dev/null";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  std::string err = ReadFile(dir / "err");
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST_F(GameBinaryTest, SameSeedAndScriptGiveTheSameOutput) {
  const std::string script =
      "store set LastPlayedLevelNo int 2\nload Loading\nwait 1.5\nprint scene\nclock +600\nprint clock\n"
      "load GamePlay\nstep 120\nframes 30\nprint scene\nprint store\nprint events\nprint audio\nprint ads\nprint @GameServices\n";
  GameRun a = Run(script, "--seed 42");
  GameRun b = Run(script, "--seed 42");
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.err;
  // Two empty outputs would also compare equal, so this makes sure the runs printed something
  // first.
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

}  // namespace
