// The save file and tuning files across real launches of `deepshaft --headless`.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "tests/store/save_file_fixture.h"

namespace {

class SaveFileLaunch : public SaveFileTest {
 protected:
  // Runs the game with a script; returns its standard output (one JSON line per print).
  std::string Launch(const std::string& script, const std::string& args) {
    std::ofstream(PathOf("run.script")) << script;
    std::string command = std::string("'") + DEEPSHAFT_GAME_BINARY + "' --headless --script '" + PathOf("run.script") +
                          "' " + args + " >'" + PathOf("out") + "' 2>'" + PathOf("err") + "'";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read("err");
    return Read("out");
  }
  std::string Read(const std::string& name) {
    std::ifstream in(PathOf(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Tuning(const std::string& name, const std::string& json) {
    std::ofstream(PathOf(name)) << json;
    return PathOf(name);
  }
};

TEST_F(SaveFileLaunch, ProgressAndTheLastTuningValuesCarryOverToTheNextLaunch) {
  const std::string save = "--save '" + PathOf("save.db") + "'";
  std::string first = Launch("store set LastPlayedLevelNo int 4\nprint tuning maximum_drill_speed\n",
                             save + " --tuning '" + Tuning("t.json", R"({"maximum_drill_speed": 2.5})") + "'");
  EXPECT_NE(first.find(R"("value":2.5)"), std::string::npos) << first;

  // No tuning file: the values received last time still apply; they are not player keys.
  std::string second = Launch("print store\nprint tuning maximum_drill_speed\n", save);
  EXPECT_NE(second.find(R"({"store":{"LastPlayedLevelNo":{"type":"int","value":4}}})"), std::string::npos) << second;
  EXPECT_NE(second.find(R"({"tuning":"maximum_drill_speed","type":"float","value":2.5})"), std::string::npos) << second;

  // A broken tuning file changes nothing and says why on the log.
  std::string third = Launch("print tuning maximum_drill_speed\n",
                             save + " --tuning '" + Tuning("bad.json", R"({"maximum_drill_speed": )") + "'");
  EXPECT_NE(third.find(R"("value":2.5)"), std::string::npos) << third;
  EXPECT_NE(Read("err").find("bad.json"), std::string::npos);

  // Clearing the store leaves the tuning values in place.
  Launch("store delete-all\n", save);
  std::string fourth = Launch("print store\nprint tuning maximum_drill_speed\n", save);
  EXPECT_NE(fourth.find(R"({"store":{}})"), std::string::npos) << fourth;
  EXPECT_NE(fourth.find(R"("value":2.5)"), std::string::npos) << fourth;
}

}  // namespace
