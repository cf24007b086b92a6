// Runs the real `deepshaft --headless` binary on a script, in a scratch directory per test.
#pragma once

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

namespace game_binary_test {

// The default exit code of -1 also marks a run that did not end by a normal exit.
struct GameRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GameBinaryRun : public ::testing::Test {
 public:
  // The first capture of `pattern` on every output line that has it, as numbers.
  static std::vector<double> Numbers(const std::string& out, const std::string& pattern) {
    std::vector<double> found;
    std::istringstream lines(out);
    const std::regex re(pattern);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      // Only the first match on a line counts. The pattern needs a capture group that reads as a
      // number, because std::stod throws on text it cannot convert.
      if (std::regex_search(line, m, re)) found.push_back(std::stod(m[1]));
    }
    return found;
  }

 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id together with suite and test name keeps test processes running side by side
    // out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("deepshaft-e2e-" + std::to_string(::getpid()) + "-" +
                                                    info->test_suite_name() + "-" + info->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  GameRun Run(const std::string& script, const std::string& extra_args = "") {
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before the binary starts.
    std::ofstream(dir / "run.script") << script;
    // The paths are quoted for the shell, but extra_args goes in as written, so one string can
    // carry several arguments.
    const std::string command = std::string("'") + DEEPSHAFT_GAME_BINARY + "' --headless --script '" +
                                (dir / "run.script").string() + "' " + extra_args + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    GameRun run;
    // The exit status means something only after a normal exit, so it is checked first.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(dir / "out");
    run.err = ReadFile(dir / "err");
    return run;
  }

  // The script's standard output; a failed run fails the test with its diagnostics.
  std::string RunOk(const std::string& script, const std::string& extra_args = "") {
    GameRun run = Run(script, extra_args);
    // An ASSERT cannot be used in a function that returns a value, so after a failed run the test
    // goes on with whatever output there is.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  }

  std::filesystem::path dir;
};

}  // namespace game_binary_test
