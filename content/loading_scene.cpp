#include "content/scene_builders.h"

#include "content/loading_scene_art.h"
#include "platform/scene.h"
#include "platform/render/text_renderer.h"
#include "platform/scene_object.h"
#include "shell/loading_manager.h"

namespace ds {

// Build index 0: the scene the game opens with.
void BuildLoadingScene(Scene& scene) {
  TextRenderer* dots = AddLoadingSceneArt(scene);
  SceneObject* loading = scene.CreateObject("LoadingManager");
  loading->AddComponent<LoadingManager>()->txtLoadingTextDots = dots;
}

}  // namespace ds
