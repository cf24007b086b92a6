#include "content/scene_builders.h"

#include "content/loading_scene_art.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "shell/main_screen_controller.h"

namespace ds {

// Until the idle-world work builds the refinery and its camera, the scene shows the start screen's
// scenery with a line saying what opens here; a tap goes back to drilling, as leaving
// an idle area does.
void BuildRefineryAreaScene(Scene& scene) {
  SceneObject* screen = scene.CreateObject("IdleAreaPending");
  screen->AddComponent<MainScreenController>()->playSceneName = "GamePlay";
  AddIdleAreaOpeningSoonArt(scene, "THE REFINERY OPENS SOON");
}

}  // namespace ds
