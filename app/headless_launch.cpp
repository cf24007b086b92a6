/*
 * Carries a windowless launch from options to exit code, checking the clock text before any store
 * is opened.
 */
#include "app/headless_launch.h"

#include <cstdio>
#include <iostream>

#include "app/game_setup.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_runner.h"
#include "services/tuning_readout.h"

namespace ds {

int RunHeadlessGame(const LaunchOptions& options) {
  HeadlessOptions host_options;
  // A fixed seed of 1 makes runs without --seed start from the same random state.
  host_options.seed = options.seed.value_or(1);
  host_options.clockStart = DefaultHeadlessClockStart();
  if (!options.clock.empty()) {
    auto start = ParseClockText(options.clock);
    if (!start) {
      std::fprintf(stderr, "deepshaft: --clock needs a date and time like \"2026-01-01 12:00:00\", not '%s'\n",
                   options.clock.c_str());
      return ScriptRunner::kExitScriptError;
    }
    host_options.clockStart = *start;
  }

  // The store outlives the host: components may still save while the scenes are torn down.
  auto services = OpenPlayerServices(options);
  HeadlessHost host(host_options);
  if (!OpenFirstScene(host.runtime(), options)) return ScriptRunner::kExitScriptError;

  int exit_code = 0;
  // A script wins over --frames. The frame count is tested for presence, so --frames 0 asks for
  // zero frames instead of running until quit.
  if (!options.script.empty()) {
    ScriptEnvironment env = host.ScriptEnvironmentFor();
    env.readTuning = &ReadTuningForScript;
    exit_code = ScriptRunner(std::move(env), std::cout, std::cerr).RunFile(options.script);
  } else if (options.frames) {
    host.RunFrames(*options.frames);
  } else {
    host.RunUntilQuit();
  }
  // A nonzero script result still passes through here before it is returned.
  host.runtime().SendApplicationQuit();
  return exit_code;
}

}  // namespace ds
