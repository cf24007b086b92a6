// What every host does to open the game: the player's services, the tuning file, the
// scene list and the first scene.
#pragma once

#include <memory>
#include <string>

#include "app/launch_options.h"
#include "platform/player_services.h"

namespace ds {

class Runtime;

// Opens the store, remote configuration and event outbox and provides them. Headless
// runs without --save keep everything in memory, so automation never touches the
// player's own save.
std::unique_ptr<PlayerServices> OpenPlayerServices(const LaunchOptions& options);

void ApplyLogLevel(const std::string& level);

// Registers the scenes and opens the first one (--scene, else the loading scene).
// Returns false, with the reason on stderr, when the named scene is not in the build.
bool OpenFirstScene(Runtime& runtime, const LaunchOptions& options);

}  // namespace ds
