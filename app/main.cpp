// deepshaft: the game in a window, or headless for tests and automation.
#include "app/game_setup.h"
#include "app/headless_launch.h"
#include "app/launch_options.h"

int main(int argc, char** argv) {
  ds::LaunchOptions options;
  if (auto exit_code = ds::ParseLaunchOptions(argc, argv, options)) return *exit_code;
  ds::ApplyLogLevel(options.logLevel);
  return options.headless ? ds::RunHeadlessGame(options) : ds::RunWindowGame(options);
}
