#pragma once

#include "app/launch_options.h"

namespace ds {

// Runs the game on the headless host: a script, a number of frames, or until it quits.
int RunHeadlessGame(const LaunchOptions& options);
// Runs the game in a window; without a window host or a display, says so.
int RunWindowGame(const LaunchOptions& options);

}  // namespace ds
