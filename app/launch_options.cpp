/*
 * Binds each command-line option to its field in the caller's LaunchOptions, so an option that is
 * not given leaves the field's default in place.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

namespace ds {

std::optional<int> ParseLaunchOptions(int argc, char** argv, LaunchOptions& options) {
  CLI::App app{"Deepshaft: drill for oil. Without options the game opens in a window."};
  app.add_flag("--headless", options.headless, "run without a window, as fast as the machine allows");
  app.add_option("--seed", options.seed, "seed of the game's random source");
  app.add_option("--scene", options.scene, "start at this scene instead of the loading scene");
  app.add_option("--script", options.script, "run this automation script (see docs/automation.md)")
      ->check(CLI::ExistingFile);
  app.add_option("--save", options.save,
                 "player store file (default: the user data dir; headless: in memory)");
  app.add_option("--tuning", options.tuning, "tuning file: a JSON object of key -> value")->check(CLI::ExistingFile);
  // Names match exactly: debug passes, Debug is refused here.
  app.add_option("--log-level", options.logLevel, "debug log on stderr from this level on")
      ->check(CLI::IsMember({"debug", "info", "warn", "error"}));
  // Zero passes the check, while -1 ends the launch with an error.
  app.add_option("--frames", options.frames, "headless without a script: run this many frames, then quit")
      ->check(CLI::NonNegativeNumber);
  // Taken as plain text here; the launch code parses it, so a malformed date gets past this
  // function.
  app.add_option("--clock", options.clock,
                 "scripts: the local clock's start, \"YYYY-MM-DD HH:MM:SS\" (default 2026-01-01 12:00:00)");
  app.add_option("--screenshot", options.screenshot,
                 "window: write the screen to this PNG after the first frames, then quit");
  app.add_option("--screenshot-at", options.screenshotAt,
                 "window: take the --screenshot once this many seconds have run")
      ->check(CLI::NonNegativeNumber);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help as well as for bad options; exit prints the matching text and
    // returns the code, 0 for help.
    return app.exit(e);
  }
  return std::nullopt;
}

}  // namespace ds
