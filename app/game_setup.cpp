/*
 * Turns launch options into an opened game: a store for the player's data, a console log level and
 * a first scene loaded.
 */
#include "app/game_setup.h"

#include <cstdio>

#include "content/scene_list.h"
#include "platform/log.h"
#include "platform/remote/tuning_file.h"
#include "platform/runtime.h"

namespace ds {

std::unique_ptr<PlayerServices> OpenPlayerServices(const LaunchOptions& options) {
  std::unique_ptr<PlayerServices> services;
  // A --save path wins even with --headless, which otherwise means memory.
  if (options.save)
    services = PlayerServices::Open(*options.save);
  else if (options.headless)
    services = PlayerServices::InMemory();
  else
    services = PlayerServices::Open();
  // Tuning goes in before ProvideAll, so the services are provided with its values already loaded.
  if (!options.tuning.empty()) LoadTuningFile(options.tuning, services->remote());
  services->ProvideAll();
  return services;
}

void ApplyLogLevel(const std::string& level) {
  if (level == "debug")
    log::SetConsoleLevel(log::Level::Debug);
  else if (level == "info")
    log::SetConsoleLevel(log::Level::Info);
  else if (level == "error")
    log::SetConsoleLevel(log::Level::Error);
  else
    log::SetConsoleLevel(log::Level::Warn);
}

bool OpenFirstScene(Runtime& runtime, const LaunchOptions& options) {
  RegisterGameScenes(runtime);
  if (options.scene.empty()) {
    runtime.LoadScene(0);
  } else {
    if (!runtime.FindSceneDefinition(options.scene)) {
      std::fprintf(stderr, "deepshaft: no scene named '%s' in the build\n", options.scene.c_str());
      return false;
    }
    runtime.LoadScene(options.scene);
  }
  // LoadScene only leaves a pending load; applying it here opens the scene before the host runs a
  // frame or a script.
  runtime.ApplyPendingLoad();
  return true;
}

}  // namespace ds
