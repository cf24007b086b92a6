#include "content/scene_builders.h"

#include "content/loading_scene_art.h"

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "shell/main_screen_controller.h"

namespace ds {

// The start screen used when the refinery area is switched off.
void BuildMainScreenScene(Scene& scene) {
  SceneObject* screen = scene.CreateObject("MainScreen");
  screen->AddComponent<MainScreenController>()->playSceneName = "GamePlay";
  AddMainScreenArt(scene);
}

}  // namespace ds
