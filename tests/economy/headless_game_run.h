// Runs the real `deepshaft --headless` binary on a script, in a scratch directory.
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

namespace economy_test {

class HeadlessGameRun : public ::testing::Test {
 public:
  // The first capture of `pattern` on every output line that has it, as numbers.
  static std::vector<double> Numbers(const std::string& out, const std::string& pattern) {
    std::vector<double> found;
    std::istringstream lines(out);
    const std::regex re(pattern);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_search(line, m, re)) found.push_back(std::stod(m[1]));
    }
    return found;
  }

 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("deepshaft-economy-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The script's standard output; a failed run fails the test with its diagnostics.
  std::string Run(const std::string& script) {
    std::ofstream(dir_ / "run.script") << script;
    const std::string command = std::string("'") + DEEPSHAFT_GAME_BINARY + "' --headless --script '" +
                                (dir_ / "run.script").string() + "' >'" + (dir_ / "out").string() + "' 2>'" +
                                (dir_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read("err");
    return Read("out");
  }

 private:
  std::string Read(const char* name) const {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

}  // namespace economy_test
