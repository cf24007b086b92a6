#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include "app/game_setup.h"
#include "app/headless_launch.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_runner.h"
#include "platform/random.h"
#include "platform/service.h"
#include "platform/runtime.h"
#include "services/tuning_readout.h"

#if DEEPSHAFT_WITH_SDL
#include "platform/sdl/window_host.h"
#endif

namespace ds {

#if DEEPSHAFT_WITH_SDL

namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int RunWindowGame(const LaunchOptions& options) {
  WindowHostOptions host_options;
  host_options.screenshotPath = options.screenshot;
  if (options.screenshotAt) host_options.screenshotAtSeconds = *options.screenshotAt;
  // Screenshots are automation: they may run on SDL's offscreen driver without a display.
  host_options.allowOffscreen = !options.screenshot.empty() || !options.script.empty();
  // A player's launch never opens an invisible window somewhere.
  if (!host_options.allowOffscreen && !HasDisplay()) {
    std::fprintf(stderr, "deepshaft: there is no display to open the window on; run `deepshaft --headless` instead\n");
    return 1;
  }
  // The store outlives the host: components may still save while the scenes are torn down.
  auto services = OpenPlayerServices(options);
  std::string error;
  std::unique_ptr<WindowHost> host = WindowHost::Create(host_options, error);
  if (!host) {
    std::fprintf(stderr, "deepshaft: %s\n", error.c_str());
    return 1;
  }
  // Each launch plays a fresh shaft unless a seed is asked for.
  Random::Shared().Seed(options.seed ? *options.seed : std::random_device{}());

  // A script gets the same clock and adverts as on the headless host, so it runs the
  // same on both.
  std::optional<ManualLocalClock> script_clock;
  std::optional<ScopedService<LocalClock>> script_clock_service;
  ScriptedAdService script_ads;
  std::optional<ScopedService<AdService>> script_ads_service;
  if (!options.script.empty()) {
    LocalSeconds start = DefaultHeadlessClockStart();
    if (!options.clock.empty()) {
      auto parsed = ParseClockText(options.clock);
      if (!parsed) {
        std::fprintf(stderr, "deepshaft: --clock needs a date and time like \"2026-01-01 12:00:00\"\n");
        return ScriptRunner::kExitScriptError;
      }
      start = *parsed;
    }
    script_clock.emplace(start);
    script_clock_service.emplace(&*script_clock);
    script_ads_service.emplace(&script_ads);
    host->runtime().AddSystem(&script_ads);
  }

  if (!OpenFirstScene(host->runtime(), options)) {
    host->runtime().RemoveSystem(&script_ads);
    return ScriptRunner::kExitScriptError;
  }

  int exit_code = 0;
  if (!options.script.empty()) {
    // The window runs scripts too; frames are shown as they run.
    ScriptEnvironment env;
    env.host = host.get();
    env.clock = &*script_clock;
    env.ads = &script_ads;
    env.readTuning = &ReadTuningForScript;
    env.audio = &host->audioJournal();
    exit_code = ScriptRunner(std::move(env), std::cout, std::cerr).RunFile(options.script);
  } else {
    host->RunUntilQuit();
  }
  host->runtime().SendApplicationQuit();
  host->runtime().RemoveSystem(&script_ads);
  return exit_code;
}

#else

int RunWindowGame(const LaunchOptions&) {
  std::fprintf(stderr, "deepshaft: this build has no window host; run `deepshaft --headless` instead\n");
  return 1;
}

#endif

}  // namespace ds
