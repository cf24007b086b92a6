// What the command line asks of one launch of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ds {

struct LaunchOptions {
  bool headless = false;
  std::optional<uint64_t> seed;     // absent: the window game seeds itself, headless uses 1
  std::string scene;                // empty: the loading scene (build index 0)
  std::string script;               // a script file to run
  std::optional<std::string> save;  // player store file
  std::string tuning;               // a tuning file (JSON object of key -> value)
  std::string logLevel = "warn";
  std::optional<int> frames;        // headless without a script: frames to run
  std::string clock;                // headless: the local clock's start
  std::string screenshot;           // window: write a PNG of the screen, then quit
  std::optional<double> screenshotAt;  // window: ... once this many seconds have run
};

// Parses the command line. Returns an exit code when the launch should stop here
// (help printed, or a bad option explained on stderr).
std::optional<int> ParseLaunchOptions(int argc, char** argv, LaunchOptions& options);

}  // namespace ds
