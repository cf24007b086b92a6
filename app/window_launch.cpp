#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/game_setup.h"
#include "app/headless_launch.h"
#include "platform/headless/script_runner.h"
#include "platform/runtime.h"
#include "services/tuning_readout.h"

#if DEEPSHAFT_WITH_SDL
#include "platform/sdl/window_host.h"
#endif

namespace ds {

#if DEEPSHAFT_WITH_SDL

int RunWindowGame(const LaunchOptions& options) {
  WindowHostOptions host_options;
  host_options.screenshotPath = options.screenshot;
  if (options.screenshotAt) host_options.screenshotAtSeconds = *options.screenshotAt;
  // Screenshots are automation: they may run on SDL's offscreen driver without a display.
  host_options.allowOffscreen = !options.screenshot.empty() || !options.script.empty();
  std::string error;
  std::unique_ptr<WindowHost> host = WindowHost::Create(host_options, error);
  if (!host) {
    std::fprintf(stderr, "deepshaft: %s\n", error.c_str());
    return 1;
  }
  auto services = OpenPlayerServices(options);
  if (!OpenFirstScene(host->runtime(), options)) return ScriptRunner::kExitScriptError;

  int exit_code = 0;
  if (!options.script.empty()) {
    // The window runs scripts too (frames are shown as they run; ads are the null service).
    ScriptEnvironment env;
    env.host = host.get();
    env.readTuning = &ReadTuningForScript;
    exit_code = ScriptRunner(std::move(env), std::cout, std::cerr).RunFile(options.script);
  } else {
    host->RunUntilQuit();
  }
  host->runtime().SendApplicationQuit();
  return exit_code;
}

#else

int RunWindowGame(const LaunchOptions&) {
  std::fprintf(stderr, "deepshaft: this build has no window host; run `deepshaft --headless` instead\n");
  return 1;
}

#endif

}  // namespace ds
